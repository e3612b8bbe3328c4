// The deal catalogue: the deal ids and counts of the three preset folders, random draws of a difficulty, and
// loading a preset by id. The counts come from the deal configuration asset.
#pragma once

#include "Game/Layout/LayoutDifficulty.h"
#include "Game/Layout/LayoutSources.h"
#include "Game/Layout/RawLayout.h"
#include "Game/Layout/UniqueEasyLayoutIdGenerator.h"
#include "engine/Resources/ResourceStore.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vantrel::Game::Layout
{

struct LayoutCounts
{
    int DebugLayoutsAmount = 0;
    int EasyLayoutsAmount = 0;
    int RegularLayoutsAmount = 0;

    // Reads the deal configuration asset: {"DebugLayoutsAmount": n, "EasyLayoutsAmount": n,
    // "RegularLayoutsAmount": n}. Raises LayoutError when a count is missing or negative.
    static LayoutCounts Parse(std::string_view json);
    // Reads the asset at `path` and checks that each folder holds the presets its count names ("easy_0" up
    // to "easy_<n-1>"). Raises LayoutError for a count beyond the presets present, and the resource store's
    // error for an asset it cannot read.
    static LayoutCounts Load(const Engine::Resources::ResourceStore& resources, std::string_view path);
};

class ILayoutConfig
{
  public:
    virtual ~ILayoutConfig() = default;
    virtual bool IsEasyLayout(std::string_view id) const = 0;
    virtual bool IsLayoutExists(std::string_view id) const = 0;
    // The drawn id and its preset (absent when no preset of that id is shipped).
    virtual std::pair<std::string, std::optional<std::string>> GetRandom(LayoutDifficulty difficulty) = 0;
    // Only the draw of GetRandom, without reading the preset.
    virtual std::string DrawRandomId(LayoutDifficulty difficulty) = 0;
    // The preset text of an id, looked up in the Debug, Easy and Regular folders in that order.
    virtual std::optional<std::string> Get(std::string_view id) const = 0;
};

class LayoutConfig final : public ILayoutConfig
{
  public:
    static constexpr std::string_view DebugLayoutId = "debug_";
    static constexpr std::string_view EasyLayoutId = "easy_";
    static constexpr std::string_view RegularLayoutId = "regular_";
    static constexpr std::string_view DebugLayoutsPath = "LayoutPresets/Debug";
    static constexpr std::string_view EasyLayoutsPath = "LayoutPresets/Easy";
    static constexpr std::string_view RegularLayoutsPath = "LayoutPresets/Regular";
    static constexpr int RequiredEasyLayouts = 3;

    using Dependencies = Di::Inject<ILayoutResources, IRandomSource, IUniqueEasyLayoutIdGenerator>;

    // All must outlive the catalogue.
    LayoutConfig(LayoutCounts counts, const ILayoutResources& resources, IRandomSource& random,
                 IUniqueEasyLayoutIdGenerator& easyGenerator);
    // The container's form: the counts of the deal configuration asset come as the extra argument.
    LayoutConfig(std::shared_ptr<const ILayoutResources> resources, std::shared_ptr<IRandomSource> random,
                 std::shared_ptr<IUniqueEasyLayoutIdGenerator> easyGenerator, LayoutCounts counts);

    int DebugLayoutsAmount() const { return _counts.DebugLayoutsAmount; }
    int EasyLayoutsAmount() const { return _counts.EasyLayoutsAmount; }
    int RegularLayoutsAmount() const { return _counts.RegularLayoutsAmount; }

    bool IsEasyLayout(std::string_view id) const override;
    bool IsRegularLayout(std::string_view id) const;
    bool IsDebugLayout(std::string_view id) const;
    bool IsLayoutExists(std::string_view id) const override;
    // The debug page's forced difficulty applies first (DebugOptions::RandomLayoutsDifficulty). Raises
    // std::out_of_range ("difficulty") for a value outside the enumeration.
    std::pair<std::string, std::optional<std::string>> GetRandom(LayoutDifficulty difficulty) override;
    std::string DrawRandomId(LayoutDifficulty difficulty) override;
    std::optional<std::string> Get(std::string_view id) const override;

  private:
    // Whether the id ends with the prefix and a number (the pattern "<prefix>[0-9]+$" searched in the id)
    // that is below the count.
    static bool Matches(std::string_view prefix, std::string_view id, int count);

    LayoutCounts _counts;
    const ILayoutResources* _resources;
    IRandomSource* _random;
    IUniqueEasyLayoutIdGenerator* _uniqueEasyLayoutGenerator;
    // Held only when the container made the catalogue.
    std::shared_ptr<const void> _ownedResources;
    std::shared_ptr<void> _ownedRandom;
    std::shared_ptr<void> _ownedGenerator;
};

} // namespace Vantrel::Game::Layout
