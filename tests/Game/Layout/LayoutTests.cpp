#include "Game/Layout/FileLayoutResources.h"
#include "Game/Layout/LayoutProvider.h"
#include "Game/Layout/ResourceLayoutResources.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Core/Clock.h"
#include "support/LayoutFakes.h"
#include "support/MemoryStorageModule.h"

#include <gtest/gtest.h>
#include <map>

namespace Vantrel::Tests::Layout
{
namespace
{

namespace M = Modules::Match::Model;
using namespace Game::Layout;
using LayoutSupport::RecordingLog;
using LayoutSupport::ScriptedRandom;

class MemoryResources final : public ILayoutResources
{
  public:
    std::optional<std::string> LoadText(std::string_view path) const override
    {
        Requested.emplace_back(path);
        const auto found = Files.find(std::string(path));
        return found == Files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::map<std::string, std::string> Files;
    mutable std::vector<std::string> Requested;
};

class MemoryStore final : public IIntListStore
{
  public:
    bool TryGet(std::string_view key, std::vector<int>& values) const override
    {
        const auto found = Values.find(std::string(key));
        if (found == Values.end())
        {
            return false;
        }
        values = found->second;
        return true;
    }
    void Set(std::string_view key, const std::vector<int>& values) override
    {
        Values[std::string(key)] = values;
    }
    std::map<std::string, std::vector<int>> Values;
};

// A small valid preset: the Kings on the first four desks, the rest on the foundations.
std::string Preset(const std::string& id, const std::string& extraDeskCard = "")
{
    std::string desks = "[";
    for (int d = 0; d < 7; ++d)
    {
        desks += d == 0 ? "" : ",";
        if (d < 4)
        {
            desks += "[{\"Suit\":" + std::to_string(d) + ",\"Rank\":0,\"IsOpened\":true}" +
                     (d == 0 ? extraDeskCard : "") + "]";
        }
        else
        {
            desks += "[]";
        }
    }
    desks += "]";
    std::string foundations = "[";
    for (int f = 0; f < 4; ++f)
    {
        foundations += f == 0 ? "[" : ",[";
        for (int rank = 12; rank >= 1; --rank)
        {
            foundations += (rank == 12 ? "" : ",") + std::string("{\"Suit\":") + std::to_string(f) +
                           ",\"Rank\":" + std::to_string(rank) + ",\"IsOpened\":true}";
        }
        foundations += "]";
    }
    foundations += "]";
    return "{\"Id\":\"" + id + "\",\"CardsAtWaste\":[],\"CardsAtStock\":[],\"CardsAtTableaus\":" + desks +
           ",\"CardsAtFoundation\":" + foundations + "}";
}

TEST(PresetReader, ReadsKeysInAnyCaseAndSuitsAndRanksByNumberOrName)
{
    const std::string text = R"({"id":"raw","cardsatwaste":[{"SUIT":"Hearts","rank":"Ace","isopened":true}],
        "CardsAtStock":[{"Suit":3,"Rank":"ten","IsOpened":false}],"CardsAtTableaus":[[],[],[],[],[],[],[]],
        "CardsAtFoundation":[[],[],[],[]]})";
    const RawLayout layout = PresetReader::Read(text, "easy_1");
    EXPECT_EQ(layout.Id, "raw");
    ASSERT_EQ(layout.CardsAtWaste.size(), 1u);
    EXPECT_EQ(layout.CardsAtWaste[0].Suit, M::CardSuit::Hearts);
    EXPECT_EQ(layout.CardsAtWaste[0].Rank, M::CardRank::Ace);
    EXPECT_TRUE(layout.CardsAtWaste[0].IsOpened);
    EXPECT_EQ(layout.CardsAtStock[0].Suit, M::CardSuit::Clubs);
    EXPECT_EQ(layout.CardsAtStock[0].Rank, M::CardRank::Ten);
    EXPECT_EQ(PresetReader::Read(PresetReader::Write(layout), "easy_1").CardsAtStock[0].Rank,
              M::CardRank::Ten);
}

TEST(PresetReader, RefusesAPresetNamingTheDealAndTheFault)
{
    const struct
    {
        const char* Name;
        std::string Text;
        const char* Fault;
    } cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"missing array", R"({"Id":"x","CardsAtWaste":[],"CardsAtStock":[],"CardsAtTableaus":[]})",
         "no key \"CardsAtFoundation\""},
        {"rank out of range", Preset("x", R"(,{"Suit":1,"Rank":13,"IsOpened":true})"),
         "Rank is out of range"},
        {"suit out of range", Preset("x", R"(,{"Suit":4,"Rank":3,"IsOpened":true})"), "Suit is out of range"},
        {"card twice", Preset("x", R"(,{"Suit":1,"Rank":0,"IsOpened":true})"),
         "[Hearts] King is dealt twice"},
        {"missing face flag", Preset("x", R"(,{"Suit":1,"Rank":0})"), "no key \"IsOpened\""},
        {"desk count",
         R"({"Id":"x","CardsAtWaste":[],"CardsAtStock":[],"CardsAtTableaus":[[]],"CardsAtFoundation":[[],[],[],[]]})",
         "1 desks, the table has 7"},
        {"foundation count",
         R"({"Id":"x","CardsAtWaste":[],"CardsAtStock":[],"CardsAtTableaus":[[],[],[],[],[],[],[]],"CardsAtFoundation":[[]]})",
         "1 foundations, the table has 4"},
    };
    for (const auto& c : cases)
    {
        try
        {
            PresetReader::Read(c.Text, "regular_12");
            ADD_FAILURE() << c.Name << " was read";
        }
        catch (const LayoutError& error)
        {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Deal regular_12: ", 0), 0u) << c.Name << ": " << message;
            EXPECT_NE(message.find(c.Fault), std::string::npos) << c.Name << ": " << message;
        }
    }
}

struct Catalogue
{
    Catalogue()
        : Easy(Store, Random), Config(LayoutCounts{2, 10, 5}, Resources, Random, Easy), Provider(Config, Log)
    {
    }
    MemoryResources Resources;
    ScriptedRandom Random;
    MemoryStore Store;
    UniqueEasyLayoutIdGenerator Easy;
    LayoutConfig Config;
    RecordingLog Log;
    LayoutProvider Provider;
};

TEST(LayoutConfig, DealIdsAreCheckedAgainstTheirFolderCounts)
{
    Catalogue catalogue;
    const struct
    {
        const char* Id;
        bool Easy;
        bool Exists;
    } cases[] = {
        {"easy_9", true, true},     {"easy_10", false, false},   {"easy_", false, false},
        {"regular_3", false, true}, {"regular_5", false, false}, {"easy_04", true, true},
        {"xeasy_2", true, true},    {"easy_2x", false, false},   {"debug_1", false, true},
        {"debug_2", false, false},  {"", false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(catalogue.Config.IsEasyLayout(c.Id), c.Easy) << c.Id;
        EXPECT_EQ(catalogue.Config.IsLayoutExists(c.Id), c.Exists) << c.Id;
    }
}

TEST(LayoutConfig, LooksInDebugThenEasyThenRegularAndNowhereElse)
{
    Catalogue catalogue;
    catalogue.Resources.Files["LayoutPresets/Debug/easy_1"] = "debug copy";
    catalogue.Resources.Files["LayoutPresets/Easy/easy_1"] = "easy copy";
    catalogue.Resources.Files["LayoutPresets/Regular/easy_04"] = "regular copy";
    EXPECT_EQ(catalogue.Config.Get("easy_1"), "debug copy");
    EXPECT_EQ(catalogue.Config.Get("easy_04"), "regular copy");
    catalogue.Resources.Requested.clear();
    for (const char* id : {"../LayoutConfig", "Easy/easy_1", "..", ""})
    {
        EXPECT_FALSE(catalogue.Config.Get(id).has_value()) << id;
    }
    EXPECT_TRUE(catalogue.Resources.Requested.empty());
}

TEST(LayoutProvider, UnknownOrInvalidDealFallsBackOnARandomRegularDeal)
{
    Catalogue catalogue;
    catalogue.Resources.Files["LayoutPresets/Regular/regular_3"] = Preset("raw_regular_3");
    catalogue.Resources.Files["LayoutPresets/Easy/easy_2"] =
        Preset("broken", R"(,{"Suit":0,"Rank":0,"IsOpened":true})");
    catalogue.Random.Next = 3;

    const auto unknown = catalogue.Provider.ProvideNow("easy_77");
    EXPECT_EQ(unknown.Id, "regular_3");
    EXPECT_EQ(unknown.RawId, "raw_regular_3");
    ASSERT_EQ(catalogue.Log.Lines.size(), 1u);
    EXPECT_EQ(catalogue.Log.Lines[0], "E There is no layout with id easy_77. Fallback on random layout.");

    const auto invalid = catalogue.Provider.ProvideNow("easy_2");
    EXPECT_EQ(invalid.Id, "regular_3");
    ASSERT_EQ(catalogue.Log.Lines.size(), 2u);
    EXPECT_NE(catalogue.Log.Lines[1].find("Deal easy_2: the card [Diamonds] King is dealt twice"),
              std::string::npos);

    catalogue.Random.Next = 4;
    EXPECT_THROW(catalogue.Provider.ProvideRandomNow(LayoutDifficulty::Regular), LayoutError);
    EXPECT_THROW(catalogue.Config.GetRandom(static_cast<LayoutDifficulty>(5)), std::out_of_range);
}

TEST(LayoutProvider, ConvertsEveryPileWithItsIds)
{
    Catalogue catalogue;
    catalogue.Resources.Files["LayoutPresets/Debug/debug_1"] = Preset("raw");
    const auto layout = catalogue.Provider.ProvideNow("debug_1");
    EXPECT_EQ(layout.Id, "debug_1");
    ASSERT_EQ(layout.Desks.size(), 7u);
    ASSERT_EQ(layout.Foundations.size(), 4u);
    EXPECT_EQ(layout.Desks[2][0].PileId(), M::PileId(M::PileType::Desk, 2));
    EXPECT_EQ(layout.Desks[2][0].Id(), M::CardId(M::CardSuit::Spades, M::CardRank::King));
    EXPECT_EQ(layout.Foundations[3].size(), 12u);
    EXPECT_EQ(layout.Foundations[3][0].PileId(), M::PileId(M::PileType::Foundation, 3));
    EXPECT_EQ(layout.Foundations[3][0].Id(), M::CardId(M::CardSuit::Clubs, M::CardRank::Ace));
    EXPECT_TRUE(catalogue.Log.Lines.empty());
}

TEST(UniqueEasyLayoutIdGenerator, DrawsFromTheEndOfTheStoredOrder)
{
    const struct
    {
        const char* Name;
        std::optional<std::vector<int>> Stored;
        int Total;
        std::size_t Left; // numbers stored after the draw
    } cases[] = {
        {"stored order", std::vector<int>{7, 2, 5}, 10, 2},
        {"number beyond the presets", std::vector<int>{7, 12}, 10, 2},
        {"empty order", std::vector<int>{}, 10, 2},
        {"nothing stored", std::nullopt, 10, 2},
        {"fewer presets than required", std::nullopt, 2, 1},
    };
    for (const auto& c : cases)
    {
        MemoryStore store;
        ScriptedRandom random;
        random.Next = 5;
        if (c.Stored)
        {
            store.Values["easy_matches_order"] = *c.Stored;
        }
        UniqueEasyLayoutIdGenerator generator(store, random);
        const int drawn = generator.Generate(c.Total, 3);
        const auto& left = store.Values.at("easy_matches_order");
        EXPECT_EQ(left.size(), c.Left) << c.Name;
        EXPECT_GE(drawn, 0) << c.Name;
        EXPECT_LT(drawn, c.Total) << c.Name;
        for (int number : left)
        {
            EXPECT_NE(number, drawn) << c.Name << ": a fresh order holds each deal once";
        }
    }
    MemoryStore store;
    ScriptedRandom random;
    store.Values["easy_matches_order"] = {7, 2, 5};
    UniqueEasyLayoutIdGenerator generator(store, random);
    EXPECT_EQ(generator.Generate(10, 3), 5);
    EXPECT_EQ(store.Values["easy_matches_order"], (std::vector<int>{7, 2}));
    EXPECT_EQ(generator.Generate(10, 3), 2);
    EXPECT_EQ(generator.Generate(10, 3), 7);
    generator.Generate(10, 3);
    EXPECT_EQ(store.Values["easy_matches_order"].size(), 2u) << "an exhausted order is drawn afresh";
}

TEST(FileLayoutResources, ReadsJsonUnderItsRootAndRefusesPathsOutside)
{
    const auto root = std::filesystem::path(VANTREL_SOURCE_DIR) / "assets" / "Resources";
    FileLayoutResources resources(root);
    EXPECT_TRUE(resources.LoadText("LayoutPresets/Debug/debug_0").has_value());
    EXPECT_FALSE(resources.LoadText("LayoutPresets/Debug/debug_999").has_value());
    EXPECT_FALSE(resources.LoadText("../Resources/LayoutConfig").has_value());
    EXPECT_FALSE(resources.LoadText("/etc/hostname").has_value());
    const auto counts = LayoutCounts::Parse(*resources.LoadText("LayoutConfig"));
    EXPECT_GT(counts.RegularLayoutsAmount, 0);
    EXPECT_THROW(LayoutCounts::Parse(R"({"DebugLayoutsAmount":1})"), LayoutError);
    EXPECT_THROW(LayoutCounts::Parse(
                     R"({"DebugLayoutsAmount":1,"EasyLayoutsAmount":4294967297,"RegularLayoutsAmount":1})"),
                 LayoutError);
}

TEST(UniqueEasyLayoutIdGenerator, KeepsTheOrderInTheStorageModuleAsAJsonList)
{
    auto storage = std::make_shared<TestSupport::MemoryStorageModule>();
    storage->Texts["easy_matches_order"] = "[7,2,5]";
    UniqueEasyLayoutIdGenerator generator(storage, std::make_shared<ScriptedRandom>());
    EXPECT_EQ(generator.Generate(10, 3), 5);
    EXPECT_EQ(storage->Texts["easy_matches_order"], "[7,2]");
    storage->Texts["easy_matches_order"] = "\"damaged\"";
    const int drawn = generator.Generate(10, 3);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 10);
    EXPECT_EQ(std::count(storage->Texts["easy_matches_order"].begin(),
                         storage->Texts["easy_matches_order"].end(), ','),
              1)
        << "a list that does not read is drawn afresh: " << storage->Texts["easy_matches_order"];
}

class RecordingULogger final : public Core::Logger::IULogger
{
  public:
    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(Core::Logger::LogLevel) const override { return true; }
    void Log(Core::Logger::LogLevel, const std::exception*, std::string_view format,
             Core::Logger::FormatArgs) override
    {
        Lines.emplace_back(format);
    }
    std::vector<std::string> Lines;

  private:
    std::string _name = "Test";
};

TEST(ResourceLayoutResources, AMissingPresetIsAPlainMiss)
{
    auto log = std::make_shared<RecordingULogger>();
    ResourceLayoutResources resources(std::make_shared<Engine::Resources::ResourceStore>(
                                          std::filesystem::path(VANTREL_SOURCE_DIR) / "assets" / "Resources"),
                                      log);
    const auto shipped = resources.LoadText("LayoutPresets/Easy/easy_0");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(PresetReader::Read(*shipped, "easy_0").CardsAtTableaus.size(), 7u);
    for (const char* path :
         {"LayoutPresets/Easy/easy_999", "LayoutPresets/Debug/easy_0", "../LayoutConfig", ""})
    {
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
    }
    EXPECT_TRUE(log->Lines.empty());
}

} // namespace
} // namespace Vantrel::Tests::Layout
