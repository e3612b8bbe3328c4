#pragma once

#include "Modules/Storage/StoredValue.h"

#include <string>

// Typed values in the preferences store, kept as JSON texts (StoredValue.h). Set writes at once
// but reaches the disk only with Flush, which hands the save to the store's background writer and
// returns at once. A stored text that does not read as the type asked for is logged as a warning
// and reads as absent: Get gives the fallback, TryGet false and T's default.
//
//   storage->Set("best_moves", 42);
//   const int best = storage->Get("best_moves", -1);
//
// Main thread only.

namespace Vantrel::Modules::Storage
{
class IStorageModule
{
  public:
    virtual ~IStorageModule() = default;

    // Deletes the entry; false when the key was absent.
    virtual bool Remove(const std::string& key) = 0;
    virtual void SetValue(const std::string& key, const IStoredValue& value) = 0;
    // True with the value read when the key exists and reads as the value's type; else false with
    // the type's default in the value.
    virtual bool TryGetValue(const std::string& key, IStoredValue& value) = 0;
    virtual void Flush() = 0;

    template <typename T> void Set(const std::string& key, const T& value)
    {
        SetValue(key, StoredValueConstRef<T>(value));
    }
    template <typename T> bool TryGet(const std::string& key, T& value)
    {
        StoredValueRef<T> ref(value);
        return TryGetValue(key, ref);
    }
    template <typename T> T Get(const std::string& key, T fallbackValue)
    {
        T value{};
        return TryGet(key, value) ? value : fallbackValue;
    }
};
} // namespace Vantrel::Modules::Storage
