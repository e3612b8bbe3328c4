// The order in which a new player meets the easy deals: a stored, shuffled list of deal numbers, taken from
// its end; a fresh list of `requiredLayoutsAmount` different numbers is drawn when the stored one is empty or
// no longer fits the deals shipped. Drawing costs the numbers drawn, whatever the count of deals.
#pragma once

#include "Game/Layout/LayoutSources.h"
#include "Game/Layout/StorageIntListStore.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Game::Layout
{

class IUniqueEasyLayoutIdGenerator
{
  public:
    virtual ~IUniqueEasyLayoutIdGenerator() = default;
    virtual int Generate(int totalLayoutsAmount, int requiredLayoutsAmount) = 0;
};

class UniqueEasyLayoutIdGenerator final : public IUniqueEasyLayoutIdGenerator
{
  public:
    using Dependencies = Di::Inject<Modules::Storage::IStorageModule, IRandomSource>;

    // Both must outlive the generator.
    UniqueEasyLayoutIdGenerator(IIntListStore& storage, IRandomSource& random)
        : _storage(&storage), _random(&random)
    {
    }
    // The container's form: the order is kept by the storage module.
    UniqueEasyLayoutIdGenerator(std::shared_ptr<Modules::Storage::IStorageModule> storage,
                                std::shared_ptr<IRandomSource> random)
        : _ownedStorage(std::make_shared<StorageIntListStore>(std::move(storage))),
          _ownedRandom(std::move(random)), _storage(_ownedStorage.get()), _random(_ownedRandom.get())
    {
    }

    int Generate(int totalLayoutsAmount, int requiredLayoutsAmount) override;

  private:
    // Held only when the container made the generator.
    std::shared_ptr<IIntListStore> _ownedStorage;
    std::shared_ptr<IRandomSource> _ownedRandom;
    IIntListStore* _storage;
    IRandomSource* _random;
};

} // namespace Vantrel::Game::Layout
