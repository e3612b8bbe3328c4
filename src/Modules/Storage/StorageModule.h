/*
 * Gives IStorageModule its behaviour by handing each call to one shared StorageInteractor, adding
 * no check, cache or lock of its own.
 */
#pragma once

#include "Modules/Storage/IStorageModule.h"
#include "Modules/Storage/StorageInteractor.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The storage facade: forwards every operation to StorageInteractor.

namespace Vantrel::Modules::Storage
{
class StorageModule final : public IStorageModule
{
  public:
    using Dependencies = Di::Inject<StorageInteractor>;

    explicit StorageModule(std::shared_ptr<StorageInteractor> interactor) : _interactor(std::move(interactor))
    {
    }

    bool Remove(const std::string& key) override { return _interactor->Remove(key); }
    // Returns normally even when the interactor refuses the value, so the caller gets no sign of
    // it beyond the logged warning.
    void SetValue(const std::string& key, const IStoredValue& value) override
    {
        _interactor->Set(key, value);
    }
    // On false the value has been reset to its default, not left as it was.
    bool TryGetValue(const std::string& key, IStoredValue& value) override
    {
        return _interactor->TryGet(key, value);
    }
    void Flush() override { _interactor->Flush(); }

  private:
    std::shared_ptr<StorageInteractor> _interactor;
};
} // namespace Vantrel::Modules::Storage
