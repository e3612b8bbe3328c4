#pragma once

#include "Game/Constants/StorageConstants.h"
#include "Modules/Storage/IStorage.h"
#include "engine/Storage/PlayerPrefs.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// IStorage on the engine's preferences store. For the model dump, Dump lists given keys with their
// stored values parsed as plain JSON (null for an absent key, the raw text for one that is not
// JSON); nothing is kept between dumps.

namespace Vantrel::Modules::Storage
{
class Storage final : public IStorage
{
  public:
    using Dependencies = Di::Inject<Engine::Storage::PlayerPrefs>;

    explicit Storage(std::shared_ptr<Engine::Storage::PlayerPrefs> prefs) : _prefs(std::move(prefs))
    {
        for (std::string_view key : Game::Constants::StorageConstants::All())
        {
            _dumpKeys.emplace_back(key);
        }
    }

    bool Remove(const std::string& key) override;
    void Set(const std::string& key, const std::string& jsonText) override;
    bool TryGet(const std::string& key, std::string& jsonText) const override;
    void Flush() override;

    bool HasKey(const std::string& key) const { return _prefs->HasKey(key); }
    nlohmann::ordered_json Dump(const std::vector<std::string>& keys) const;

    // The debug dump lists the game's storage keys as "Collection", in their order.
    template <typename TVisitor> void VisitMembers(TVisitor& visit) const
    {
        visit("Collection", Dump(_dumpKeys));
    }

  private:
    std::shared_ptr<Engine::Storage::PlayerPrefs> _prefs;
    std::vector<std::string> _dumpKeys;
};
} // namespace Vantrel::Modules::Storage
