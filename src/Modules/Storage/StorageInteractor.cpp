/*
 * Turns typed values into texts for IStorage and back, handling conversion failures here with a
 * warning. After TryGet returns false the caller's variable holds its type's default.
 */
#include "Modules/Storage/StorageInteractor.h"

#include "engine/Resources/Utf8Text.h"

namespace Vantrel::Modules::Storage
{
void StorageInteractor::Set(const std::string& key, const IStoredValue& value)
{
    std::string text;
    try
    {
        // The text is complete before the store is touched, so a refused value leaves the key's
        // earlier text in place. Exceptions other than type_error go on to the caller.
        text = value.Write(*_zone);
    }
    catch (const nlohmann::json::type_error& error)
    {
        _logger->Warning("The value for {0} cannot be stored and is refused: {1}",
                         Engine::Resources::QuotePrefix(key), error.what());
        return;
    }
    _storage->Set(key, text);
}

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
        _logger->Warning("The stored value of '{0}' does not read as its type and is ignored: {1}", key,
                         error.what());
        // The damaged text stays stored, so each later read of the key warns again until it is
        // overwritten or removed.
        value.SetDefault();
        return false;
    }
}
} // namespace Vantrel::Modules::Storage
