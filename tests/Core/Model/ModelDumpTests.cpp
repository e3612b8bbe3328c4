/*
 * Small model types, each standing for one rule of the dump, are put into a ModelRegistry, and the
 * JSON text from ModelDumpProvider is compared or parsed. A type describes itself through
 * VisitMembers, which passes name and value pairs to a visitor. The outcome depends on the kind of
 * member and on whether the description exists or throws. The last test dumps the real Storage
 * model over preferences in a temporary folder.
 */
#include "Core/Model/ModelDumpProvider.h"
#include "Core/Model/ModelRegistry.h"
#include "Modules/Storage/Storage.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Rendering/Color.h"
#include "engine/Scene/Component.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace ModelDumpFixtures
{
enum class Suit
{
    Hearts,
    Spades,
};
// Suit has this function and is dumped as the text "Spades"; Unnamed has none and is dumped as its
// number, 7.
std::string NameOf(Suit suit)
{
    return suit == Suit::Hearts ? "Hearts" : "Spades";
}
enum class Unnamed
{
    First = 7,
};

class Marker final : public Engine::Scene::Component
{
};

struct Inner
{
    // The quotes check that string values are escaped, and the nested vector checks the deeper
    // indentation.
    std::string Label = "in \"quotes\"";
    std::vector<int> Values{1, 2};
    template <typename V> void VisitMembers(V& visit) const
    {
        visit("Label", Label);
        visit("Values", Values);
    }
};

// The same exception has two results: as a member (Broken) the entry is left out and the members
// after it are still written, while as a registered model it gives null.
struct Failing
{
    template <typename V> void VisitMembers(V&) const { throw std::runtime_error("cannot be read"); }
};

// Every rule of the dump in one model.
struct MatchLikeModel
{
    Suit Trump = Suit::Spades;
    Unnamed Plain = Unnamed::First;
    // This null component pointer is left out of the dump, unlike the empty optional Missing,
    // which is written as null.
    Marker* View = nullptr;
    Engine::Rendering::Color Tint;
    // Points back at the model itself; following it would never end, and the expected dump has no
    // entry for it.
    const MatchLikeModel* Self = this;
    std::shared_ptr<Inner> Nested = std::make_shared<Inner>();
    std::optional<double> Missing;
    Failing Broken;
    float Speed = 0.5f;
    // The order of these calls is the order in the dump. View, Tint, Self and Broken are visited
    // but do not appear there.
    template <typename V> void VisitMembers(V& visit) const
    {
        visit("Trump", Trump);
        visit("Plain", Plain);
        visit("View", View);
        visit("Tint", Tint);
        visit("Self", Self);
        visit("Nested", Nested);
        visit("Missing", Missing);
        visit("Broken", Broken);
        visit("Speed", Speed);
    }
};

// Has no VisitMembers, so the model is listed with the value null.
struct Undescribed
{
    int Hidden = 3;
};

// A description without members gives {}, which keeps it distinct from the null of a type with no
// description.
struct EmptyModel
{
    template <typename V> void VisitMembers(V&) const {}
};

// The character becomes part of the type's name, which is how a quote or a backslash gets into a
// key of the dump.
template <char C> struct Quoted
{
    template <typename V> void VisitMembers(V&) const {}
};
} // namespace ModelDumpFixtures

namespace
{
using namespace ModelDumpFixtures;
using Vantrel::Core::Model::ModelDumpProvider;
using Vantrel::Core::Model::ModelRegistry;

TEST(ModelDumpTests, AnEmptyRegistryDumpsAnEmptyObject)
{
    ModelDumpProvider provider(std::make_shared<ModelRegistry>());
    EXPECT_EQ(provider.Provide(), "{}\n");
}

TEST(ModelDumpTests, ModelsAreWrittenInRegistrationOrderByTheirRules)
{
    auto registry = std::make_shared<ModelRegistry>();
    // The registry does not own its models.
    auto match = std::make_shared<MatchLikeModel>();
    auto undescribed = std::make_shared<Undescribed>();
    auto failing = std::make_shared<Failing>();
    auto empty = std::make_shared<EmptyModel>();
    registry->AddModel(match);
    registry->AddModel(undescribed);
    registry->AddModel(failing);
    registry->AddModel(empty);

    // Models follow one another on the same line, while members stand on their own lines, indented
    // by two spaces per level. The "::" of a type name is written as a dot.
    const std::string expected = "{\"ModelDumpFixtures.MatchLikeModel\":{\n"
                                 "  \"Trump\": \"Spades\",\n"
                                 "  \"Plain\": 7,\n"
                                 "  \"Nested\": {\n"
                                 "    \"Label\": \"in \\\"quotes\\\"\",\n"
                                 "    \"Values\": [\n"
                                 "      1,\n"
                                 "      2\n"
                                 "    ]\n"
                                 "  },\n"
                                 "  \"Missing\": null,\n"
                                 "  \"Speed\": 0.5\n"
                                 "},\"ModelDumpFixtures.Undescribed\":null,"
                                 "\"ModelDumpFixtures.Failing\":null,"
                                 "\"ModelDumpFixtures.EmptyModel\":{}}\n";
    EXPECT_EQ(ModelDumpProvider(registry).Provide(), expected);
}

TEST(ModelDumpTests, TypeNamesAreEscapedSoTheDumpAlwaysParses)
{
    auto registry = std::make_shared<ModelRegistry>();
    auto quote = std::make_shared<Quoted<'"'>>();
    auto backslash = std::make_shared<Quoted<'\\'>>();
    registry->AddModel(quote);
    registry->AddModel(backslash);
    // parse throws on malformed JSON, so an unescaped quote or backslash in a key fails here. The
    // ordered variant keeps the order of the text, so begin() is the model registered first, the
    // one with the quote.
    const auto dump = nlohmann::ordered_json::parse(ModelDumpProvider(registry).Provide());
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_NE(dump.begin().key().find('"'), std::string::npos) << dump.begin().key();
}

TEST(ModelDumpTests, TheStorageModelListsTheGameKeysAsCollection)
{
    const auto folder = std::filesystem::temp_directory_path() / ("tavik-dump-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Declared before the preferences that are given it, so it is destroyed after them.
    Engine::Diagnostics::EngineLog engineLog;
    auto prefs = std::make_shared<Engine::Storage::PlayerPrefs>(folder, engineLog);
    auto storage = std::make_shared<Vantrel::Modules::Storage::Storage>(prefs);
    // Values are stored as JSON text: 42 comes back as a number, and the inner quotes make "u-1" a
    // string. The key "unlisted" has a value too but must be missing from the collection.
    storage->Set("best_moves", "42");
    storage->Set("user_id", "\"u-1\"");
    storage->Set("unlisted", "true");
    auto registry = std::make_shared<ModelRegistry>();
    registry->AddModel(storage);

    const auto dump = nlohmann::ordered_json::parse(ModelDumpProvider(registry).Provide());
    const auto& collection = dump.at("Vantrel.Modules.Storage.Storage").at("Collection");
    std::vector<std::string> keys;
    for (const auto& [key, value] : collection.items())
    {
        keys.push_back(key);
    }
    // The groups' keys first, then the top-level ones; keys of no group of the game never.
    EXPECT_EQ(keys, (std::vector<std::string>{"best_time", "best_moves", "best_score", "crash_event",
                                              "force_bi_to_prod", "force_send_events", "user_id",
                                              "finished_matches_amount", "first_launch_date_time",
                                              "first_launch_tutorial", "easy_matches_order"}));
    EXPECT_EQ(collection.at("best_moves"), 42);
    EXPECT_EQ(collection.at("user_id"), "u-1");
    // A listed key that was never set is still present, with null as its value.
    EXPECT_TRUE(collection.at("best_time").is_null());
    std::filesystem::remove_all(folder);
}
} // namespace
