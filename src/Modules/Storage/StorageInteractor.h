#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Storage/StoredValue.h"
#include "engine/Core/Clock.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

// Typed access on IStorage: converts between values and their stored texts, with the wall clock's
// zone for local date-times. A text that does not read as the requested type is logged once as a
// warning and treated as absent. A value whose text cannot be written (a text that is not valid
// UTF-8) is refused with a warning and stores nothing; the store itself refuses keys that are not
// valid UTF-8.

namespace Vantrel::Modules::Storage
{
class StorageInteractor final
{
  public:
    using Dependencies = Di::Inject<IStorage, Core::Logger::IULogger, Engine::Core::IWallClock>;

    StorageInteractor(std::shared_ptr<IStorage> storage, std::shared_ptr<Core::Logger::IULogger> logger,
                      std::shared_ptr<Engine::Core::IWallClock> zone)
        : _storage(std::move(storage)), _logger(std::move(logger)), _zone(std::move(zone))
    {
    }

    bool Remove(const std::string& key) { return _storage->Remove(key); }
    void Set(const std::string& key, const IStoredValue& value);
    bool TryGet(const std::string& key, IStoredValue& value);
    void Flush() { _storage->Flush(); }

  private:
    std::shared_ptr<IStorage> _storage;
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Engine::Core::IWallClock> _zone;
};
} // namespace Vantrel::Modules::Storage
