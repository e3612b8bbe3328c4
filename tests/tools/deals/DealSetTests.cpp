/*
 * Checks the shipped card deals against the shape and winnability the tests demand, and checks the
 * script words that drive a match. LayoutConfig.json says how many presets each folder holds, and
 * those counts steer the loops that build numbered ids and read the matching files. A preset
 * arrives as a RawLayout, which the tests either inspect directly or hand on to the solver, the
 * hint player or a headless match. Apart from constant paths the tests share no state, so they can
 * run in any order, but they need the source tree at run time.
 */
#include "DealSet.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/Layout/FileLayoutResources.h"
#include "Game/Layout/LayoutConfig.h"

#include <bitset>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Vantrel::Tests::Deals
{
namespace
{

namespace fs = std::filesystem;
namespace M = Modules::Match::Model;
using Game::Layout::PresetReader;
using Game::Layout::RawLayout;
using namespace Tools::Deals;

const fs::path Resources = fs::path(VANTREL_SOURCE_DIR) / "assets" / "Resources";

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string
    // and no error here, so a wrong path shows up later, in whatever parses the text.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

Game::Layout::LayoutCounts Counts()
{
    return Game::Layout::LayoutCounts::Parse(ReadText(Resources / "LayoutConfig.json"));
}

RawLayout ReadDeal(const std::string& folder, const std::string& id)
{
    return PresetReader::Read(ReadText(Resources / "LayoutPresets" / folder / (id + ".json")), id);
}

// Ties a preset folder to the prefix of its ids and the number of ids expected: ids run from
// Prefix + "0" to Prefix + (Count - 1).
struct Folder
{
    const char* Name;
    const char* Prefix;
    int Count;
};

std::vector<Folder> Folders()
{
    const auto counts = Counts();
    return {{"Debug", "debug_", counts.DebugLayoutsAmount},
            {"Easy", "easy_", counts.EasyLayoutsAmount},
            {"Regular", "regular_", counts.RegularLayoutsAmount}};
}

TEST(DealSet, ConfigurationCountsTheFilesPresent)
{
    const auto counts = Counts();
    EXPECT_GE(counts.RegularLayoutsAmount, 1000);
    EXPECT_GE(counts.EasyLayoutsAmount, 10);
    EXPECT_GE(counts.DebugLayoutsAmount, 2);
    for (const auto& folder : Folders())
    {
        // The two checks work as a pair. The file total alone would accept a misnamed file, and
        // the existence loop alone would accept an extra one; together they leave exactly the ids
        // 0 to Count - 1, with no gap.
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(Resources / "LayoutPresets" / folder.Name))
        {
            ++files;
            EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
        }
        EXPECT_EQ(files, static_cast<std::size_t>(folder.Count)) << folder.Name;
        for (int n = 0; n < folder.Count; ++n)
        {
            const std::string id = folder.Prefix + std::to_string(n);
            EXPECT_TRUE(fs::exists(Resources / "LayoutPresets" / folder.Name / (id + ".json"))) << id;
        }
    }
}

// Each preset holds every card of the deck once; regular and easy deals have the dealt shape.
TEST(DealSet, EveryShippedDealIsAWholeDeckInAValidShape)
{
    for (const auto& folder : Folders())
    {
        for (int n = 0; n < folder.Count; ++n)
        {
            const std::string id = folder.Prefix + std::to_string(n);
            const RawLayout deal = ReadDeal(folder.Name, id); // refuses duplicates, bad cards and bad counts
            EXPECT_EQ(deal.Id, id);
            std::size_t cards = deal.CardsAtStock.size() + deal.CardsAtWaste.size();
            for (const auto& desk : deal.CardsAtTableaus)
            {
                cards += desk.size();
            }
            for (const auto& foundation : deal.CardsAtFoundation)
            {
                cards += foundation.size();
                for (std::size_t i = 0; i < foundation.size(); ++i)
                {
                    // Foundations are listed from the bottom up, and the rank enum falls by one
                    // per step away from the Ace: index 0 must be Ace, index 1 the value Ace - 1,
                    // and so on.
                    EXPECT_EQ(static_cast<int>(foundation[i].Rank),
                              static_cast<int>(M::CardRank::Ace) - static_cast<int>(i))
                        << id;
                    EXPECT_EQ(foundation[i].Suit, foundation[0].Suit) << id;
                }
            }
            EXPECT_EQ(cards, static_cast<std::size_t>(M::DeckSize)) << id;
            // Debug deals may start from any position, so only the deck size and the foundation
            // order are checked for them.
            if (std::string(folder.Name) == "Debug")
            {
                continue;
            }
            // Desk d holds d + 1 cards, so seven desks hold 1 + 2 + ... + 7 = 28, and the 24 in
            // the stock bring the total to 52.
            EXPECT_EQ(deal.CardsAtStock.size(), 24u) << id;
            EXPECT_TRUE(deal.CardsAtWaste.empty()) << id;
            for (std::size_t d = 0; d < deal.CardsAtTableaus.size(); ++d)
            {
                const auto& desk = deal.CardsAtTableaus[d];
                ASSERT_EQ(desk.size(), d + 1) << id;
                for (std::size_t i = 0; i < desk.size(); ++i)
                {
                    // Only the last card of a desk, at index d, is face up.
                    EXPECT_EQ(desk[i].IsOpened, i == d) << id;
                }
            }
            for (const auto& card : deal.CardsAtStock)
            {
                EXPECT_FALSE(card.IsOpened) << id;
            }
        }
    }
}

TEST(DealSet, ManifestSeedsRegenerateTheShippedDeals)
{
    const auto seeds =
        ReadManifest(ReadText(fs::path(VANTREL_SOURCE_DIR) / "tools" / "deals" / "seeds.json"));
    const auto counts = Counts();
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(counts.RegularLayoutsAmount + counts.EasyLayoutsAmount));
    // Only the first entry names std::pair; it fixes the element type for the bare braces after
    // it.
    for (const auto& [folder, id] : {std::pair{"Regular", "regular_0"},
                                     {"Regular", "regular_517"},
                                     {"Regular", "regular_999"},
                                     {"Easy", "easy_0"},
                                     {"Easy", "easy_9"}})
    {
        // The id must be known to exist before seeds.at(id), which would throw on a missing key.
        ASSERT_TRUE(seeds.count(id)) << id;
        // Both sides pass through the same writer, so the comparison covers the content of the
        // deal and not the spacing of the shipped file.
        EXPECT_EQ(PresetReader::Write(GenerateDeal(seeds.at(id), id)),
                  PresetReader::Write(ReadDeal(folder, id)))
            << id;
    }
}

// A sample spread over the regular deals is solved again and the line replayed through the match engine.
TEST(DealSet, SampledRegularDealsAreWinnableThroughTheEngine)
{
    const int count = Counts().RegularLayoutsAmount;
    for (int k = 0; k < 20; ++k)
    {
        // The first term spreads the samples evenly and k % 7 shifts them off round numbers. With
        // 1000 deals, k = 1 gives 50 + 1 = 51 and the last, k = 19, gives 950 + 5 = 955, still
        // inside the range.
        const std::string id = "regular_" + std::to_string(k * count / 20 + k % 7);
        SolveResult solved;
        EXPECT_TRUE(ProveWinnable(ReadDeal("Regular", id), 400000, &solved))
            << id << " after " << solved.Nodes;
    }
}

TEST(DealSet, EveryEasyDealIsWonByFollowingTheSmartHint)
{
    for (int n = 0; n < Counts().EasyLayoutsAmount; ++n)
    {
        const std::string id = "easy_" + std::to_string(n);
        const auto outcome = PlayEasy(ReadDeal("Easy", id));
        EXPECT_TRUE(outcome.Won) << id;
        EXPECT_LE(outcome.Moves, EasyMoveLimit) << id;
    }
}

TEST(DealSet, DebugDealsServeTheirPurpose)
{
    // The clock is declared before the match so that it is destroyed after it.
    M::ManualClock clock;
    Modules::Match::Interactor::HeadlessMatch match(clock, clock);
    match.Start(ToCardsLayout(ReadDeal("Debug", "debug_0")));
    const auto outcome = PlayByHints(match, M::SearchStrategy::Smart, 10, true);
    EXPECT_TRUE(outcome.Won);
    EXPECT_LE(outcome.Moves, 4);

    const auto open = ReadDeal("Debug", "debug_1");
    for (const auto& desk : open.CardsAtTableaus)
    {
        for (const auto& card : desk)
        {
            EXPECT_TRUE(card.IsOpened);
        }
    }
}

TEST(DealSet, SolverFindsNoLineForAnUnwinnableDeal)
{
    // The Two of Hearts has nowhere to go, so the Ace below it never turns up.
    const auto result = Solve(Game::Helpers::TableNotation::Parse("D0:ah,2H"), 1000);
    // Both flags matter: no line was found, and the search ended before its cap of 1000, so the
    // result means the positions ran out and not that the solver gave up.
    EXPECT_FALSE(result.Solved);
    EXPECT_FALSE(result.HitCap);
    EXPECT_TRUE(result.Line.empty());
}

TEST(MatchPlayerScript, WordsBecomeEngineMoves)
{
    M::ManualClock clock;
    Modules::Match::Interactor::HeadlessMatch match(clock, clock);
    // Lower case marks a face-down card and the last card of a pile is its top, so D0 shows 9S and
    // 8H over a hidden queen.
    match.Start(Game::Helpers::TableNotation::Parse("D0:qc,9S,8H D1:TD W:2C,AH S:3d"));
    const auto& table = match.Table();
    const struct
    {
        const char* Word;
        bool Reads;
        M::MoveType Type;
        std::size_t Cards;
        // True when the word names no target pile, as in "W" or "D0:2", and the engine is left to
        // choose one.
        bool Finds;
    } cases[] = {
        {"S", true, M::MoveType::StockTap, 1, false}, {"R", true, M::MoveType::StockFlip, 2, false},
        {"W", true, M::MoveType::Tap, 1, true},       {"D0:2>D1", true, M::MoveType::Drag, 2, false},
        {"W>F0", true, M::MoveType::Tap, 1, false},   {"D0:2", true, M::MoveType::Tap, 2, true},
        {"X3", false, M::MoveType::Tap, 0, false},    {"D0:0", false, M::MoveType::Tap, 0, false},
        {"D0>Q", false, M::MoveType::Tap, 0, false},
    };
    for (const auto& c : cases)
    {
        const auto move = ParseScriptMove(c.Word, table);
        ASSERT_EQ(move.has_value(), c.Reads) << c.Word;
        // Rows that must not parse have no move to look into; their remaining columns are fillers.
        if (!c.Reads)
        {
            continue;
        }
        EXPECT_EQ(move->Type, c.Type) << c.Word;
        EXPECT_EQ(move->Cards.Size(), c.Cards) << c.Word;
        EXPECT_EQ(move->FindSuitableDestination, c.Finds) << c.Word;
    }
    // Order matters here. Moving 9S and 8H onto the red ten turns the queen up, which is why "qc"
    // becomes "QC" below. The tap then sends AH from the waste to F0 and leaves 2C on top.
    EXPECT_TRUE(match.PerformMove(*ParseScriptMove("D0:2>D1", table)).IsSuccess);
    EXPECT_TRUE(match.PerformMove(*ParseScriptMove("W", table)).IsSuccess);
    EXPECT_EQ(Game::Helpers::TableNotation::Format(table),
              "D0:QC D1:TD,9S,8H D2: D3: D4: D5: D6: W:2C S:3d F0:AH F1: F2: F3:");
}

// The script text of a solver line, read back by the player, wins the deal.
TEST(MatchPlayerScript, SolverLineAsScriptWinsTheDeal)
{
    const auto deal = ReadDeal("Regular", "regular_3");
    const auto solved = Solve(ToCardsLayout(deal), 400000);
    ASSERT_TRUE(solved.Solved);
    M::ManualClock clock;
    Modules::Match::Interactor::HeadlessMatch match(clock, clock);
    match.Start(ToCardsLayout(deal));
    for (const auto& step : solved.Line)
    {
        // Each step is parsed against the table as the earlier moves left it, because a move
        // carries the cards it takes. Parsing the whole line in advance would pick cards from the
        // wrong position.
        const auto move = ParseScriptMove(ToScript(step), match.Table());
        ASSERT_TRUE(move.has_value()) << ToScript(step);
        ASSERT_TRUE(match.PerformMove(*move).IsSuccess) << ToScript(step);
    }
    EXPECT_TRUE(match.IsVictory());
}

} // namespace
} // namespace Vantrel::Tests::Deals
