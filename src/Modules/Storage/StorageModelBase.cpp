/*
 * Builds the storage keys of a model from its runtime class name, which is computed once and then
 * reused.
 */
#include "Modules/Storage/StorageModelBase.h"

#include "Core/Logger/TypeNames.h"

namespace Vantrel::Modules::Storage
{
const std::string& StorageModelBase::Name() const
{
    if (_name.empty())
    {
        // Renaming a model class changes its keys, so values saved under the old name are no
        // longer found.
        _name = Core::Logger::Detail::SimpleTypeName(typeid(*this));
    }
    return _name;
}

std::string StorageModelBase::KeyOf(std::string_view propertyName) const
{
    std::string key = Name();
    key += '.';
    key += propertyName;
    return key;
}
} // namespace Vantrel::Modules::Storage
