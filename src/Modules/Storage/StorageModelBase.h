#pragma once

#include "Modules/Storage/IStorageModule.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// The base of models whose properties persist: a property lives under the key
// "<ConcreteClassName>.<PropertyName>" ("SettingsModel.IsMusicEnabled"). Every property read or
// written is cached for the model's lifetime, so a later change made in the store by other code is
// not seen through the model; a set of the cached value writes nothing. Writes are not flushed.
//
//   class SettingsModel final : public StorageModelBase
//   {
//   public:
//       using Dependencies = Di::Inject<IStorageModule>;
//       using StorageModelBase::StorageModelBase;
//       bool IsMusicEnabled() { return GetProperty(true, "IsMusicEnabled"); }
//       void SetIsMusicEnabled(bool value) { SetProperty(value, "IsMusicEnabled"); }
//   };
//
// Main thread only.

namespace Vantrel::Modules::Storage
{
class StorageModelBase
{
  public:
    explicit StorageModelBase(std::shared_ptr<IStorageModule> storageModule)
        : _storageModule(std::move(storageModule))
    {
    }
    virtual ~StorageModelBase() = default;

    // The concrete class's simple name, the first part of every key.
    const std::string& Name() const;

  protected:
    template <typename T> T GetProperty(T defaultValue, std::string_view propertyName)
    {
        if (const auto cached = _cache.find(propertyName); cached != _cache.end())
        {
            return std::any_cast<const T&>(cached->second);
        }
        T value = _storageModule->Get<T>(KeyOf(propertyName), std::move(defaultValue));
        _cache.emplace(std::string(propertyName), value);
        return value;
    }

    template <typename T> void SetProperty(T value, std::string_view propertyName)
    {
        const auto cached = _cache.find(propertyName);
        if (cached != _cache.end())
        {
            if (std::any_cast<const T&>(cached->second) == value)
            {
                return;
            }
            cached->second = value;
        }
        else
        {
            _cache.emplace(std::string(propertyName), value);
        }
        _storageModule->Set<T>(KeyOf(propertyName), value);
    }

  private:
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::string KeyOf(std::string_view propertyName) const;

    std::shared_ptr<IStorageModule> _storageModule;
    mutable std::string _name; // worked out on first use: the dynamic type is not known while constructing
    std::unordered_map<std::string, std::any, NameHash, std::equal_to<>> _cache;
};
} // namespace Vantrel::Modules::Storage
