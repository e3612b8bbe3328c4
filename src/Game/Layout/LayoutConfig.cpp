/*
 * Validates the deal configuration, then serves deals from it. LayoutCounts::Load parses the three
 * counts and checks each against the files of its folder, so a count that is too high fails at
 * loading rather than at a later draw. LayoutConfig builds ids as a folder's prefix plus a number:
 * the draw picks the number, Matches checks one against the count, and Get turns an id into preset
 * text.
 */
#include "Game/Layout/LayoutConfig.h"

#include "Core/DevOptions/DebugOptions.h"
#include "engine/Resources/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vantrel::Game::Layout
{

namespace
{
// The configuration is one flat object of counts.
constexpr Engine::Resources::JsonLimits ConfigurationLimits{64 * 1024, 4};
} // namespace

LayoutCounts LayoutCounts::Parse(std::string_view text)
{
    std::string error;
    const auto parsed =
        Engine::Resources::TryReadJson(text, "The deal configuration", ConfigurationLimits, &error);
    if (!parsed)
    {
        throw LayoutError(error);
    }
    const nlohmann::json& root = *parsed;
    if (!root.is_object())
    {
        throw LayoutError("The deal configuration is not a JSON object");
    }
    const auto read = [&](const char* key)
    {
        const auto found = root.find(key);
        // Only a JSON integer passes: 12 is taken, while 12.0, "12" and -1 are refused. The range
        // is checked as long long first, so the conversion to int cannot overflow.
        if (found == root.end() || !found->is_number_integer() || found->get<long long>() < 0 ||
            found->get<long long>() > std::numeric_limits<int>::max())
        {
            throw LayoutError(std::string("The deal configuration has no count ") + key);
        }
        return found->get<int>();
    };
    // A braced list is evaluated left to right, so with several bad counts the error names the
    // first in this order.
    return LayoutCounts{read("DebugLayoutsAmount"), read("EasyLayoutsAmount"), read("RegularLayoutsAmount")};
}

LayoutCounts LayoutCounts::Load(const Engine::Resources::ResourceStore& resources, std::string_view path)
{
    const LayoutCounts counts = Parse(resources.LoadText(path));
    const struct
    {
        std::string_view Folder;
        std::string_view Prefix;
        int Count;
    } folders[] = {
        {LayoutConfig::DebugLayoutsPath, LayoutConfig::DebugLayoutId, counts.DebugLayoutsAmount},
        {LayoutConfig::EasyLayoutsPath, LayoutConfig::EasyLayoutId, counts.EasyLayoutsAmount},
        {LayoutConfig::RegularLayoutsPath, LayoutConfig::RegularLayoutId, counts.RegularLayoutsAmount},
    };
    for (const auto& folder : folders)
    {
        const std::vector<std::string> names = resources.List(folder.Folder);
        const std::string counted = "The deal configuration counts " + std::to_string(folder.Count) +
                                    " presets in " + std::string(folder.Folder);
        // More presets counted than files present cannot all be there; nothing is looked up one by one.
        if (static_cast<std::size_t>(folder.Count) > names.size())
        {
            throw LayoutError(counted + ", which holds " + std::to_string(names.size()) + " files");
        }
        for (int n = 0; n < folder.Count; ++n)
        {
            const std::string id = std::string(folder.Prefix) + std::to_string(n);
            // The search relies on List returning names in ascending string order, where easy_10
            // comes before easy_2. Files beyond the count are allowed and raise no error.
            if (!std::binary_search(names.begin(), names.end(), id))
            {
                throw LayoutError(counted + ", but " + id + " is not there");
            }
        }
    }
    return counts;
}

LayoutConfig::LayoutConfig(LayoutCounts counts, const ILayoutResources& resources, IRandomSource& random,
                           IUniqueEasyLayoutIdGenerator& easyGenerator)
    : _counts(counts), _resources(&resources), _random(&random), _uniqueEasyLayoutGenerator(&easyGenerator)
{
}

LayoutConfig::LayoutConfig(std::shared_ptr<const ILayoutResources> resources,
                           std::shared_ptr<IRandomSource> random,
                           std::shared_ptr<IUniqueEasyLayoutIdGenerator> easyGenerator, LayoutCounts counts)
    : LayoutConfig(counts, *resources, *random, *easyGenerator)
{
    // The delegated constructor has stored raw pointers to these objects; moving the shared
    // pointers in keeps the objects alive at the same addresses.
    _ownedResources = std::move(resources);
    _ownedRandom = std::move(random);
    _ownedGenerator = std::move(easyGenerator);
}

bool LayoutConfig::Matches(std::string_view prefix, std::string_view id, int count)
{
    std::size_t digits = 0;
    // Counts the trailing digits from the end: easy_12 gives 2, leaving easy_ to compare with the
    // prefix.
    while (digits < id.size() && id[id.size() - 1 - digits] >= '0' && id[id.size() - 1 - digits] <= '9')
    {
        ++digits;
    }
    // An id with no number fails here, and ends_with lets text stand before the prefix, so
    // my_easy_3 matches like easy_3.
    if (digits == 0 || !id.substr(0, id.size() - digits).ends_with(prefix))
    {
        return false;
    }
    const std::string_view number = id.substr(id.size() - digits);
    int value = -1;
    // from_chars reports a number too large for int as an error, so an id with a very long number
    // is refused instead of wrapping round.
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size())
    {
        return false;
    }
    // Numbers start at 0: with a count of 20, easy_19 is in and easy_20 is out.
    return value >= 0 && value < count;
}

bool LayoutConfig::IsEasyLayout(std::string_view id) const
{
    return Matches(EasyLayoutId, id, _counts.EasyLayoutsAmount);
}

bool LayoutConfig::IsRegularLayout(std::string_view id) const
{
    return Matches(RegularLayoutId, id, _counts.RegularLayoutsAmount);
}

bool LayoutConfig::IsDebugLayout(std::string_view id) const
{
    return Matches(DebugLayoutId, id, _counts.DebugLayoutsAmount);
}

bool LayoutConfig::IsLayoutExists(std::string_view id) const
{
    return IsEasyLayout(id) || IsRegularLayout(id) || IsDebugLayout(id);
}

std::pair<std::string, std::optional<std::string>> LayoutConfig::GetRandom(LayoutDifficulty difficulty)
{
    std::string id = DrawRandomId(difficulty);
    // The preset is read before id is moved into the result, as Get needs the text.
    auto preset = Get(id);
    return {std::move(id), std::move(preset)};
}

std::string LayoutConfig::DrawRandomId(LayoutDifficulty difficulty)
{
    // The override is applied before the switch, so both GetRandom and a bare draw follow it.
    difficulty = Core::DevOptions::DebugOptions::RandomLayoutsDifficulty(difficulty);
    std::string id;
    switch (difficulty)
    {
    case LayoutDifficulty::Debug:
        id = std::string(DebugLayoutId) + std::to_string(_random->Range(_counts.DebugLayoutsAmount));
        break;
    case LayoutDifficulty::Easy:
        id = std::string(EasyLayoutId) + std::to_string(_uniqueEasyLayoutGenerator->Generate(
                                             _counts.EasyLayoutsAmount, RequiredEasyLayouts));
        break;
    case LayoutDifficulty::Regular:
        id = std::string(RegularLayoutId) + std::to_string(_random->Range(_counts.RegularLayoutsAmount));
        break;
    default:
        throw std::out_of_range("difficulty: " + std::to_string(static_cast<int>(difficulty)));
    }
    return id;
}

std::optional<std::string> LayoutConfig::Get(std::string_view id) const
{
    // An id names a file inside the preset folders and nothing else.
    if (id.empty() || id.find_first_of("/\\") != std::string_view::npos ||
        id.find("..") != std::string_view::npos)
    {
        return std::nullopt;
    }
    // The counts play no part here: a file easy_50 can be loaded by id even if the count is 20 and
    // IsLayoutExists says false.
    for (const std::string_view folder : {DebugLayoutsPath, EasyLayoutsPath, RegularLayoutsPath})
    {
        std::string path(folder);
        path += '/';
        path += id;
        if (auto text = _resources->LoadText(path))
        {
            return text;
        }
    }
    return std::nullopt;
}

} // namespace Vantrel::Game::Layout
