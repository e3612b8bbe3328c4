// The stored lists of ints of the deal draws, kept by the storage module (as JSON arrays, written to disk
// at its next flush). A stored text that is not a list of ints reads as absent.
#pragma once

#include "Game/Layout/LayoutSources.h"
#include "Modules/Storage/IStorageModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Game::Layout
{

class StorageIntListStore final : public IIntListStore
{
  public:
    using Dependencies = Di::Inject<Modules::Storage::IStorageModule>;

    explicit StorageIntListStore(std::shared_ptr<Modules::Storage::IStorageModule> storage)
        : _storage(std::move(storage))
    {
    }

    bool TryGet(std::string_view key, std::vector<int>& values) const override
    {
        return _storage->TryGet(std::string(key), values);
    }
    void Set(std::string_view key, const std::vector<int>& values) override
    {
        _storage->Set(std::string(key), values);
    }

  private:
    std::shared_ptr<Modules::Storage::IStorageModule> _storage;
};

} // namespace Vantrel::Game::Layout
