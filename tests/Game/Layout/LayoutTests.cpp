/*
 * Checks the way of a deal from preset text to a table layout: reading and validating the JSON,
 * choosing a folder by deal id, falling back on a random deal, and drawing easy deals without
 * repeats. Most tests use in-memory files, a scripted random source and a map as the store, so
 * each result can be worked out by hand. The others use a temporary folder or the shipped assets
 * to cover file counts and path checks. Preset text is generated from one valid deal, which the
 * refusal cases then damage in one place.
 */
#include "Game/Layout/FileLayoutResources.h"
#include "Game/Layout/LayoutProvider.h"
#include "Game/Layout/ResourceLayoutResources.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Core/Clock.h"
#include "support/LayoutFakes.h"
#include "support/MemoryStorageModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <numeric>
#include <unistd.h>

namespace Vantrel::Tests::Layout
{
namespace
{

namespace M = Modules::Match::Model;
using namespace Game::Layout;
using LayoutSupport::RecordingLog;
using LayoutSupport::ScriptedRandom;

// Serves texts from a map and notes each path asked for, found or not. The notes let a test prove
// that an id was turned down before any lookup.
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
    // Mutable because the const LoadText writes to it.
    mutable std::vector<std::string> Requested;
};

// Stands in for the saved lists. A miss returns false and leaves the caller's vector as it was;
// the tests fill and read the map directly.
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
            // Desk d gets the King of suit d, since rank 0 is the King and rank 12 the Ace. The
            // extra card follows the King on desk 0, so its text has to begin with a comma.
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
        // Runs from the Ace, 12, to the Queen, 1, as a foundation must start with its Ace. Four
        // piles of 12 and the four Kings make 52 cards.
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

// Changes the first match only. Text that is not found fails the test and comes back unchanged, so
// a case cannot quietly run on an undamaged preset.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Has to spell a card exactly as Preset does, key order and spacing included, because Replaced
// searches for this text.
std::string CardText(int suit, int rank, bool opened)
{
    return "{\"Suit\":" + std::to_string(suit) + ",\"Rank\":" + std::to_string(rank) +
           ",\"IsOpened\":" + (opened ? "true" : "false") + "}";
}

TEST(PresetReader, ReadsKeysInAnyCaseAndSuitsAndRanksByNumberOrName)
{
    // The Ace of Hearts on the waste, the Ten of Clubs on the stock, every other card on desk 0.
    std::string desk;
    // Leaves out the two cards placed elsewhere, so desk 0 holds 52 - 2 = 50.
    for (int index = 0; index < M::DeckSize; ++index)
    {
        const auto id = M::CardId::FromIndex(index);
        if (id != M::CardId(M::CardSuit::Hearts, M::CardRank::Ace) &&
            id != M::CardId(M::CardSuit::Clubs, M::CardRank::Ten))
        {
            desk += (desk.empty() ? "" : ",") +
                    CardText(static_cast<int>(id.Suit), static_cast<int>(id.Rank), false);
        }
    }
    const std::string text = R"({"id":"raw","cardsatwaste":[{"SUIT":"Hearts","rank":"Ace","isopened":true}],
        "CardsAtStock":[{"Suit":3,"Rank":"ten","IsOpened":false}],"CardsAtTableaus":[[)" +
                             desk + R"(],[],[],[],[],[],[]], "CardsAtFoundation":[[],[],[],[]]})";
    const RawLayout layout = PresetReader::Read(text, "easy_1");
    // The id comes from the text, not from the deal name passed beside it.
    EXPECT_EQ(layout.Id, "raw");
    ASSERT_EQ(layout.CardsAtWaste.size(), 1u);
    EXPECT_EQ(layout.CardsAtWaste[0].Suit, M::CardSuit::Hearts);
    EXPECT_EQ(layout.CardsAtWaste[0].Rank, M::CardRank::Ace);
    EXPECT_TRUE(layout.CardsAtWaste[0].IsOpened);
    EXPECT_EQ(layout.CardsAtStock[0].Suit, M::CardSuit::Clubs);
    EXPECT_EQ(layout.CardsAtStock[0].Rank, M::CardRank::Ten);
    EXPECT_EQ(layout.CardsAtTableaus[0].size(), 50u);
    // Writing the layout and reading it back must keep it valid, so names and numbers both survive
    // the round trip.
    EXPECT_EQ(PresetReader::Read(PresetReader::Write(layout), "easy_1").CardsAtStock[0].Rank,
              M::CardRank::Ten);
}

TEST(PresetReader, RefusesAPresetNamingTheDealAndTheFault)
{
    // The two-suit case swaps the Eights of Diamonds and Hearts by way of "@". Without that mark
    // the second replacement would hit the card just written and undo the first. Rank 5 lies at 12
    // - 5 = 7, the position the message gives. The case with no cards names four missing ones and
    // counts the other 52 - 4 = 48.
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
        {"no cards",
         R"({"Id":"x","CardsAtWaste":[],"CardsAtStock":[],"CardsAtTableaus":[[],[],[],[],[],[],[]],"CardsAtFoundation":[[],[],[],[]]})",
         "it deals 0 of the 52 cards; missing [Diamonds] King, [Diamonds] Queen, [Diamonds] Jack, [Diamonds] "
         "Ten "
         "and 48 more"},
        {"51 cards", Replaced(Preset("x"), CardText(1, 0, true), ""),
         "it deals 51 of the 52 cards; missing [Hearts] King"},
        {"foundation card face down", Replaced(Preset("x"), CardText(2, 11, true), CardText(2, 11, false)),
         "CardsAtFoundation[2] holds [Spades] Two face down"},
        {"foundation not from the Ace",
         Replaced(Preset("x"), CardText(0, 12, true) + "," + CardText(0, 11, true),
                  CardText(0, 11, true) + "," + CardText(0, 12, true)),
         "CardsAtFoundation[0] is not one suit in order from the Ace: [Diamonds] Two lies at 0"},
        {"foundation of two suits",
         Replaced(Replaced(Replaced(Preset("x"), CardText(0, 5, true), "@"), CardText(1, 5, true),
                           CardText(0, 5, true)),
                  "@", CardText(1, 5, true)),
         "CardsAtFoundation[0] is not one suit in order from the Ace: [Hearts] Eight lies at 7"},
        {"nested too deep", std::string(100, '[') + std::string(100, ']'), "nested deeper than 4 levels"},
    };
    for (const auto& c : cases)
    {
        try
        {
            PresetReader::Read(c.Text, "regular_12");
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.Name << " was read";
        }
        catch (const LayoutError& error)
        {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this checks the
            // prefix.
            EXPECT_EQ(message.rfind("Deal regular_12: ", 0), 0u) << c.Name << ": " << message;
            EXPECT_NE(message.find(c.Fault), std::string::npos) << c.Name << ": " << message;
        }
    }
}

// The whole chain from stored data to provider, wired by reference. Members are built in the order
// they are declared, so each must stay below those it receives: the generator below store and
// random source, the configuration below all three and the resources, the provider last.
struct Catalogue
{
    // The counts are 2 debug, 10 easy and 5 regular deals, numbered from 0, so easy_9 is the last
    // easy one.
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
    // Leading zeros are accepted, so easy_04 counts as number 4. Text in front of the prefix does
    // not matter, as in xeasy_2, but text behind the number does, as in easy_2x. A debug or
    // regular id can exist without being easy.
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
    // easy_1 lies in two folders and the debug copy wins. easy_04 is found only in the last folder
    // searched, under its name as written.
    EXPECT_EQ(catalogue.Config.Get("easy_1"), "debug copy");
    EXPECT_EQ(catalogue.Config.Get("easy_04"), "regular copy");
    // Forgets the lookups above, so the final check covers only the ids that try to leave or name
    // a folder. They must be refused without a single request.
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
    // Makes the random pick regular_3, the one regular preset that is there.
    catalogue.Random.Next = 3;

    const auto unknown = catalogue.Provider.ProvideNow("easy_77");
    // The layout carries the id of the deal actually served, and the id written in the preset is
    // kept apart in RawId.
    EXPECT_EQ(unknown.Id, "regular_3");
    EXPECT_EQ(unknown.RawId, "raw_regular_3");
    ASSERT_EQ(catalogue.Log.Lines.size(), 1u);
    EXPECT_EQ(catalogue.Log.Lines[0], "E There is no layout with id easy_77. Fallback on random layout.");

    // This id is within the counts and its file is found, so the fault shows only on reading. It
    // ends in the same fallback, with the reason in the log.
    const auto invalid = catalogue.Provider.ProvideNow("easy_2");
    EXPECT_EQ(invalid.Id, "regular_3");
    ASSERT_EQ(catalogue.Log.Lines.size(), 2u);
    EXPECT_NE(catalogue.Log.Lines[1].find("Deal easy_2: the card [Diamonds] King is dealt twice"),
              std::string::npos);

    // Number 4 is within the count of 5 but has no file. A failed random deal has no further
    // fallback, so the error reaches the caller.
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
    // Preset puts the King of suit 2, Spades, on desk 2, so a mix-up of piles would show here.
    EXPECT_EQ(layout.Desks[2][0].Id(), M::CardId(M::CardSuit::Spades, M::CardRank::King));
    EXPECT_EQ(layout.Foundations[3].size(), 12u);
    EXPECT_EQ(layout.Foundations[3][0].PileId(), M::PileId(M::PileType::Foundation, 3));
    EXPECT_EQ(layout.Foundations[3][0].Id(), M::CardId(M::CardSuit::Clubs, M::CardRank::Ace));
    EXPECT_TRUE(catalogue.Log.Lines.empty());
}

TEST(UniqueEasyLayoutIdGenerator, DrawsFromTheEndOfTheStoredOrder)
{
    // A fresh order takes three numbers here, and the draw leaves two. The stored {7, 12} is
    // thrown away as a whole because 12 is not below 10; dropping only the 12 would leave none
    // after the draw. With two presets the order can hold just two numbers, so one stays.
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
    // Draws take the last number, so {7, 2, 5} gives 5, 2 and 7. The fourth call finds the order
    // used up, builds three new numbers and takes one.
    EXPECT_EQ(generator.Generate(10, 3), 5);
    EXPECT_EQ(store.Values["easy_matches_order"], (std::vector<int>{7, 2}));
    EXPECT_EQ(generator.Generate(10, 3), 2);
    EXPECT_EQ(generator.Generate(10, 3), 7);
    generator.Generate(10, 3);
    EXPECT_EQ(store.Values["easy_matches_order"].size(), 2u) << "an exhausted order is drawn afresh";
}

TEST(UniqueEasyLayoutIdGenerator, AFreshOrderIsAPermutationWhateverTheDraws)
{
    for (int total = 1; total <= 6; ++total)
    {
        // The scripted value runs up to 7, past the largest total of 6, so out-of-range draws are
        // covered as well.
        for (int next = 0; next < 8; ++next)
        {
            MemoryStore store;
            ScriptedRandom random;
            random.Next = next;
            UniqueEasyLayoutIdGenerator generator(store, random);
            // Asking for as many numbers as there are deals makes the order cover them all. The
            // drawn number and those left in the store must then be exactly 0 to total - 1.
            std::vector<int> order = {generator.Generate(total, total)};
            const auto& left = store.Values.at("easy_matches_order");
            order.insert(order.end(), left.begin(), left.end());
            std::sort(order.begin(), order.end());
            std::vector<int> all(static_cast<std::size_t>(total));
            std::iota(all.begin(), all.end(), 0);
            EXPECT_EQ(order, all) << total << " deals, draws of " << next;
        }
    }
}

TEST(UniqueEasyLayoutIdGenerator, AHugeCountDrawsOnlyTheNumbersItNeeds)
{
    MemoryStore store;
    ScriptedRandom random;
    random.Next = 5;
    UniqueEasyLayoutIdGenerator generator(store, random);
    // The order comes out as 5, 6, 7, and the last is drawn. Listing all 2147483647 numbers first
    // would take about 8 GB for four-byte ints.
    EXPECT_EQ(generator.Generate(std::numeric_limits<int>::max(), 3), 7);
    EXPECT_EQ(store.Values["easy_matches_order"], (std::vector<int>{5, 6}));
}

// Builds a small tree of real files, because loading the counts compares them with what the
// folders hold. One debug, two easy and one regular preset exist.
class PresetFolders : public testing::Test
{
  protected:
    // The process id keeps test programs running side by side out of each other's folder.
    // Leftovers under the same id are removed first, as a stray file would change the counts.
    PresetFolders()
        : _root(std::filesystem::temp_directory_path() / ("presets-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_root);
        for (const char* file : {"Debug/debug_0", "Easy/easy_0", "Easy/easy_1", "Regular/regular_0"})
        {
            const auto path = _root / "LayoutPresets" / (std::string(file) + ".json");
            std::filesystem::create_directories(path.parent_path());
            // An empty object is enough, since these tests load the counts and never read a
            // preset.
            std::ofstream(path) << "{}";
        }
    }
    ~PresetFolders() override { std::filesystem::remove_all(_root); }

    LayoutCounts Load(const std::string& counts)
    {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the store reads it. Each call replaces the previous configuration.
        std::ofstream(_root / "LayoutConfig.json") << counts;
        return LayoutCounts::Load(Engine::Resources::ResourceStore(_root), "LayoutConfig");
    }

    std::filesystem::path _root;
};

TEST_F(PresetFolders, TheConfigurationCountsNoMorePresetsThanThereAre)
{
    const auto counts = Load(R"({"DebugLayoutsAmount":1,"EasyLayoutsAmount":2,"RegularLayoutsAmount":1})");
    EXPECT_EQ(counts.EasyLayoutsAmount, 2);
    // Counting fewer presets than the folder holds is allowed; only a count above the files is
    // refused.
    EXPECT_EQ(
        Load(R"({"DebugLayoutsAmount":0,"EasyLayoutsAmount":1,"RegularLayoutsAmount":0})").DebugLayoutsAmount,
        0);
    const struct
    {
        const char* Counts;
        const char* Fault;
    } refused[] = {
        {R"({"DebugLayoutsAmount":1,"EasyLayoutsAmount":3,"RegularLayoutsAmount":1})",
         "counts 3 presets in LayoutPresets/Easy, which holds 2 files"},
        {R"({"DebugLayoutsAmount":1,"EasyLayoutsAmount":2,"RegularLayoutsAmount":2147483647})",
         "counts 2147483647 presets in LayoutPresets/Regular, which holds 1 files"},
    };
    for (const auto& c : refused)
    {
        try
        {
            Load(c.Counts);
            ADD_FAILURE() << c.Counts << " was accepted";
        }
        catch (const LayoutError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Fault), std::string::npos) << error.what();
        }
    }
    // The folder still holds two files, so comparing numbers alone would pass. Deals are looked up
    // as easy_0 and easy_1, and the gap has to be noticed.
    std::filesystem::rename(_root / "LayoutPresets/Easy/easy_1.json",
                            _root / "LayoutPresets/Easy/easy_7.json");
    EXPECT_THROW(
        {
            try
            {
                Load(R"({"DebugLayoutsAmount":1,"EasyLayoutsAmount":2,"RegularLayoutsAmount":1})");
            }
            catch (const LayoutError& error)
            {
                EXPECT_NE(std::string(error.what()).find("easy_1 is not there"), std::string::npos)
                    << error.what();
                // Thrown on so that EXPECT_THROW sees the error after its message has been
                // checked.
                throw;
            }
        },
        LayoutError);
}

TEST(FileLayoutResources, ReadsJsonUnderItsRootAndRefusesPathsOutside)
{
    const auto root = std::filesystem::path(VANTREL_SOURCE_DIR) / "assets" / "Resources";
    FileLayoutResources resources(root);
    EXPECT_TRUE(resources.LoadText("LayoutPresets/Debug/debug_0").has_value());
    EXPECT_FALSE(resources.LoadText("LayoutPresets/Debug/debug_999").has_value());
    // This path leads back to a file that exists, as the load of LayoutConfig below shows. The
    // refusal is therefore about leaving the root, not about a missing file.
    EXPECT_FALSE(resources.LoadText("../Resources/LayoutConfig").has_value());
    // Joining an absolute path to the root with std::filesystem would drop the root, so such paths
    // need their own refusal.
    EXPECT_FALSE(resources.LoadText("/etc/hostname").has_value());
    const auto counts = LayoutCounts::Parse(*resources.LoadText("LayoutConfig"));
    EXPECT_GT(counts.RegularLayoutsAmount, 0);
    EXPECT_THROW(LayoutCounts::Parse(R"({"DebugLayoutsAmount":1})"), LayoutError);
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, a count that looks valid. It
    // has to be refused instead.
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
    // Valid JSON, but a string and not a list. It counts as no stored order, so the next draw
    // starts a new one.
    storage->Texts["easy_matches_order"] = "\"damaged\"";
    const int drawn = generator.Generate(10, 3);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 10);
    // One comma means two numbers, what is left of a fresh order of three after the draw.
    EXPECT_EQ(std::count(storage->Texts["easy_matches_order"].begin(),
                         storage->Texts["easy_matches_order"].end(), ','),
              1)
        << "a list that does not read is drawn afresh: " << storage->Texts["easy_matches_order"];
}

// Keeps the bare format text of each message and drops level, exception and arguments. Every level
// is enabled, so no message is filtered out before it is recorded.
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
    // A number past the last preset, a preset in the wrong folder, a path out of the root and an
    // empty path all count as misses. None of them may write to the log.
    for (const char* path :
         {"LayoutPresets/Easy/easy_999", "LayoutPresets/Debug/easy_0", "../LayoutConfig", ""})
    {
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
    }
    EXPECT_TRUE(log->Lines.empty());
}

} // namespace
} // namespace Vantrel::Tests::Layout
