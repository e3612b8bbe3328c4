#include "Modules/Storage/StorageInteractor.h"

namespace Vantrel::Modules::Storage
{
bool StorageInteractor::TryGet(const std::string& key, IStoredValue& value)
{
    std::string text;
    if (!_storage->TryGet(key, text))
    {
        value.SetDefault();
        return false;
    }
    try
    {
        value.Read(text, *_zone);
        return true;
    }
    catch (const std::exception& error)
    {
        _logger->Warning("The stored value of '{0}' does not read as its type and is ignored: {1}. Text: {2}",
                         key, error.what(), text);
        value.SetDefault();
        return false;
    }
}
} // namespace Vantrel::Modules::Storage
