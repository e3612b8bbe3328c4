#include "Core/DI/ISignalBus.h"
#include "Modules/Match/Model/EndGameReason.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Match/Signal/MovePerformedSignal.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Storage/PlayerPrefs.h"
#include "support/E2eHost.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Modules::Match::Module::IMatchModule;
using Modules::Match::Signal::MovePerformedSignal;

TEST(MatchPlayTests, AnEasyDealIsWonByHintsOneMoveAFrameOnTheMatchClock)
{
    E2eHost app;
    auto module = app.Host().Container().Resolve<IMatchModule>();
    int signals = 0;
    auto subscription =
        app.Host().Container().Resolve<Core::DI::ISignalBus>()->Subscribe<MovePerformedSignal>(
            std::function<void(const MovePerformedSignal&)>([&signals](const MovePerformedSignal&)
                                                            { ++signals; }));

    auto start = module->StartMatch("easy_0");
    ASSERT_TRUE(start.IsCompleted());
    start.GetResult();
    auto& match = module->Current();
    ASSERT_EQ(match.Info().LayoutId(), "easy_0");
    ASSERT_NE(match.Info().Timer(), nullptr);

    int moves = 0;
    while (!match.Info().IsVictory() && moves < 1000)
    {
        M::Move hint;
        ASSERT_TRUE(match.TryGetHint(hint, M::SearchStrategy::Smart)) << "stuck after " << moves << " moves";
        match.Info().Timer()->Resume();
        ASSERT_TRUE(match.PerformMove(hint).IsSuccess) << "move " << moves;
        ++moves;
        app.Frames(1);
    }
    ASSERT_TRUE(match.Info().IsVictory());
    const M::MatchResult won = match.GetResult();
    EXPECT_EQ(won.Moves, moves);
    EXPECT_EQ(signals, moves);
    EXPECT_FALSE(won.IsScorable) << "easy deals keep no best results";
    EXPECT_GT(won.Score, 0);
    // The clock counts whole seconds begun since the first move, on the frames' time.
    EXPECT_EQ(won.Time.count(), std::ceil((moves - 1) * FrameSeconds));

    app.Frames(120);
    EXPECT_EQ(match.GetResult().Time.count(), won.Time.count() + 2) << "two more seconds of frames";
    module->FinishMatch(M::EndGameReason::NewDeal);
    app.Frames(120);
    EXPECT_EQ(match.GetResult().Time.count(), won.Time.count() + 2) << "the finish stops the clock";
}

struct RunOutcome
{
    int ExitCode;
    std::vector<std::string> Lines;
    std::string Err;
};

// Runs the headless runner with its data in a folder of this test.
RunOutcome RunRunner(const ScratchFolder& folder, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), std::string(VANTREL_BINARY_DIR) + "/app/tavik-headless");
    arguments.push_back("--data");
    arguments.push_back((folder.Path() / "data").string());
    const auto run = TestSupport::RunProgram(std::move(arguments), folder.Path());
    return {run.ExitCode, run.OutLines(), run.Err};
}

TEST(MatchPlayTests, TheRunnerPlaysADebugDealAndReportsHowItEnded)
{
    const std::string suits =
        "F0:AD,2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD,KD F1:AH,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH "
        "F2:AS,2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS,KS F3:AC,2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC";
    const struct
    {
        std::vector<std::string> Arguments;
        int ExitCode;
        // The last lines of the output; none for a bad option, whose reasons go to the error output.
        std::vector<std::string> Tail;
    } cases[] = {
        {{"--deal", "debug_0"},
         0,
         {"Success Tap Move [Desk] 3 -> [Foundation] 3 with Cards [Clubs] King",
          "Final table: D0: D1: D2: D3: D4: D5: D6: W: S: " + suits,
          // The score carries the time bonus of a match of one (begun) second.
          "Moves: 4, score: 700040, time: 1 s, frames: 4", "Won."}},
        {{"--deal", "debug_0", "--frames", "2"},
         1,
         {"Moves: 2, score: 700020, time: 1 s, frames: 2", "Not won: the frames ran out (2)."}},
        {{"--deal", "debug_0", "--frames", "0"}, 2, {}},
        {{"--colour", "red"}, 2, {}},
    };
    for (const auto& c : cases)
    {
        ScratchFolder folder;
        const RunOutcome run = RunRunner(folder, c.Arguments);
        std::string name;
        for (const auto& argument : c.Arguments)
        {
            name += argument + " ";
        }
        EXPECT_EQ(run.ExitCode, c.ExitCode) << name;
        ASSERT_FALSE(run.Lines.empty()) << name;
        EXPECT_NE(run.Lines.front().find("the game's table plays without a window"), std::string::npos)
            << name;
        if (c.Tail.empty())
        {
            EXPECT_EQ(run.Lines.size(), 1u) << name;
            continue;
        }
        ASSERT_GE(run.Lines.size(), c.Tail.size()) << name;
        const std::vector<std::string> tail(run.Lines.end() - static_cast<std::ptrdiff_t>(c.Tail.size()),
                                            run.Lines.end());
        EXPECT_EQ(tail, c.Tail) << name;
    }
}
// The log reaches the error output from Info up, one line an entry; --log-level shows more.
TEST(MatchPlayTests, TheRunnerLogsFromInfoUnlessAskedForMore)
{
    ScratchFolder folder;
    const RunOutcome plain = RunRunner(folder, {"--deal", "debug_77", "--frames", "3"});
    EXPECT_NE(plain.Err.find("[Error][GameOptions] Specified LayoutId debug_77 is not valid. Skipping.\n"),
              std::string::npos)
        << plain.Err;
    EXPECT_EQ(plain.Err.find("[Debug]"), std::string::npos) << plain.Err;

    const RunOutcome detailed =
        RunRunner(folder, {"--deal", "debug_0", "--frames", "3", "--log-level", "DEBUG"});
    EXPECT_NE(detailed.Err.find("[Debug][StartMatchInteractor] StartMatch with LayoutId=debug_0"),
              std::string::npos)
        << detailed.Err;
    EXPECT_EQ(detailed.Err.find("\n\n"), std::string::npos) << "no blank line after an entry:\n"
                                                            << detailed.Err;

    EXPECT_EQ(RunRunner(folder, {"--log-level", "loud"}).ExitCode, 2);
}

// The first run draws an easy deal from a fresh order and keeps the rest of the order in the
// preferences; the run ends (its frames run out) and the order reaches the disk. The second run, on
// the same data folder, draws the next deal of that order and keeps what is left of it.
TEST(MatchPlayTests, WhatOneRunStoresTheNextRunReads)
{
    ScratchFolder folder;
    const auto storedOrder = [&]
    {
        Engine::Diagnostics::EngineLog log;
        const Engine::Storage::PlayerPrefs prefs(folder.Path() / "data", log);
        return nlohmann::json::parse(prefs.GetString("easy_matches_order", "null"));
    };
    const auto dealOf = [](const RunOutcome& run)
    {
        for (const auto& line : run.Lines)
        {
            if (line.rfind("Deal ", 0) == 0)
            {
                return line.substr(5);
            }
        }
        return std::string("none");
    };

    const RunOutcome first = RunRunner(folder, {"--frames", "3"});
    ASSERT_EQ(first.ExitCode, 1);
    const auto order = storedOrder();
    ASSERT_TRUE(order.is_array() && order.size() == 2) << order.dump();
    EXPECT_EQ(dealOf(first).rfind("easy_", 0), 0u);

    const RunOutcome second = RunRunner(folder, {"--frames", "3"});
    ASSERT_EQ(second.ExitCode, 1);
    EXPECT_EQ(dealOf(second), "easy_" + std::to_string(order[1].get<int>()));
    EXPECT_EQ(storedOrder(), nlohmann::json::array({order[0]}));
}
} // namespace
} // namespace Vantrel::Tests::E2e
