#pragma once

#include <string>

// The model over the engine's preferences store: one JSON text per key. Writes reach the store at
// once; Flush has them saved to disk in the background and returns at once (a failure is logged).
// Main thread only.

namespace Vantrel::Modules::Storage
{
class IStorage
{
  public:
    virtual ~IStorage() = default;
    // Deletes the entry; false when the key was absent.
    virtual bool Remove(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& jsonText) = 0;
    // The stored text when the key exists.
    virtual bool TryGet(const std::string& key, std::string& jsonText) const = 0;
    virtual void Flush() = 0;
};
} // namespace Vantrel::Modules::Storage
