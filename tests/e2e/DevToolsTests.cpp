#include "BuildSettings.h"
#include "Core/DevOptions/DebugOptions.h"
#include "Core/DevOptions/GameOptions.h"
#include "Core/DevOptions/TimeOptions.h"
#include "Core/DevSwitch.h"
#include "Core/DevTools/Overlay/IConsoleService.h"
#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/ILogTarget.h"
#include "Core/Logger/ULoggerFactory.h"
#include "Modules/Match/Model/EndGameReason.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "support/E2eHost.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
using Core::DevOptions::DebugOptions;
using Core::DevOptions::GameOptions;
using Core::DevOptions::Options;
using Core::DevOptions::TimeOptions;
using Core::Logger::LogLevel;
using Game::Layout::LayoutDifficulty;
using Game::WinAnimations::WinAnimationType;

class ErrorLines final : public Core::Logger::BaseTarget
{
  public:
    ErrorLines() : BaseTarget(LogLevel::Error) {}
    std::vector<std::string> Lines;

  protected:
    void DoWrite(const Core::Logger::LogMessage& log) override { Lines.push_back(log.Message()); }
};

// Launches of the application on one data folder, each with a launch address of its own.
class DevToolsTest : public testing::Test
{
  protected:
    std::unique_ptr<App::GameHost> Launch(std::string url = "")
    {
        App::GameHostOptions options;
        options.ResourceRoot = BuildResources();
        options.DataFolder = _data.Path();
        options.Clock = &_clock;
        options.WallClock = &_wallClock;
        options.Application.LaunchUrl = std::move(url);
        options.ExtraBindings = [this](Di::DiContainer& root)
        { root.Bind<Core::Logger::ILogTarget>().FromInstance(Errors); };
        // Each launch gets a backend of its own; every one outlives its host.
        Engine::Backends::Headless::HeadlessBackend& backend = _backends.emplace_back();
        backend.SetClock(&_clock);
        return std::make_unique<App::GameHost>(std::move(options), backend);
    }
    static std::string DeveloperUrl()
    {
        return "tavik://open?" + std::string(BuildSettings::DeveloperModeWord);
    }

    static void StartMatch(App::GameHost& host, const std::string& layoutId)
    {
        auto task = host.Container().Resolve<Modules::Match::Module::IMatchModule>()->StartMatch(layoutId);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame)
        {
            host.Step(FrameSeconds);
        }
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    std::shared_ptr<ErrorLines> Errors = std::make_shared<ErrorLines>();

  private:
    ScratchFolder _data;
    Engine::Core::ManualClock _clock;
    Engine::Core::ManualWallClock _wallClock{std::chrono::system_clock::time_point{} +
                                             std::chrono::hours{500000}};
    std::deque<Engine::Backends::Headless::HeadlessBackend> _backends;
};

TEST_F(DevToolsTest, WithTheModeOffEveryPageExistsWithItsDefaults)
{
    auto host = Launch();
    EXPECT_FALSE(host->Container().Resolve<Core::DevSwitch>()->IsEnable());

    const GameOptions& game = Options<GameOptions>::Instance();
    EXPECT_TRUE(game.DistributeAnimation());
    EXPECT_FALSE(game.UseCustomWinAnimation());
    EXPECT_EQ(game.WinAnimationType(), WinAnimationType::Heart);
    EXPECT_EQ(game.LayoutId(), "");
    const DebugOptions& debug = Options<DebugOptions>::Instance();
    EXPECT_FALSE(debug.IsUseCustomLayoutsDifficulty());
    EXPECT_EQ(debug.CustomLayoutsDifficulty(), LayoutDifficulty::Debug);
    EXPECT_FALSE(debug.ForceJson());
    EXPECT_FALSE(debug.ForceBiToProd());
    EXPECT_FALSE(debug.ForceSendEvents());
    EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
    EXPECT_TRUE(Options<TimeOptions>::HasInstance());
    EXPECT_DOUBLE_EQ(host->Loop().TimeScale(), 1.0);

    host.reset();
    EXPECT_FALSE(Options<GameOptions>::HasInstance()) << "the pages end with their application";
}

TEST_F(DevToolsTest, TheStoredSwitchesSurviveARestartAndEverythingElseStartsFromItsDefault)
{
    {
        auto host = Launch(DeveloperUrl());
        ASSERT_TRUE(host->Container().Resolve<Core::DevSwitch>()->IsEnable());
        EXPECT_FALSE(DebugOptions::IsEventSendingEnabled()) << "developer mode, nothing stored";
        DebugOptions& debug = Options<DebugOptions>::Instance();
        debug.SetForceBiToProd(true);
        debug.SetForceSendEvents(true);
        debug.SetForceJson(true);
        debug.SetIsUseCustomLayoutsDifficulty(true);
        GameOptions& game = Options<GameOptions>::Instance();
        game.SetDistributeAnimation(false);
        game.SetLayoutId("debug_1");
        Options<TimeOptions>::Instance().SetTimeScale200P();
        EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
        // What the game does when it saves its preferences.
        host->Container().Resolve<Modules::Storage::IStorageModule>()->Flush();
    }
    auto host = Launch();
    EXPECT_TRUE(host->Container().Resolve<Core::DevSwitch>()->IsEnable()) << "on without the address";
    const DebugOptions& debug = Options<DebugOptions>::Instance();
    EXPECT_TRUE(debug.ForceBiToProd());
    EXPECT_TRUE(debug.ForceSendEvents());
    EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
    EXPECT_FALSE(debug.ForceJson());
    EXPECT_FALSE(debug.IsUseCustomLayoutsDifficulty());
    EXPECT_TRUE(Options<GameOptions>::Instance().DistributeAnimation());
    EXPECT_EQ(Options<GameOptions>::Instance().LayoutId(), "");
    EXPECT_DOUBLE_EQ(host->Loop().TimeScale(), 1.0);
}

TEST_F(DevToolsTest, AForcedDifficultyDecidesTheNextRandomDeal)
{
    auto host = Launch();
    DebugOptions& debug = Options<DebugOptions>::Instance();
    debug.SetIsUseCustomLayoutsDifficulty(true);
    debug.SetCustomLayoutsDifficulty(LayoutDifficulty::Regular);
    StartMatch(*host, "");
    const auto& info = host->Container().Resolve<Modules::Match::Module::IMatchModule>()->Current().Info();
    EXPECT_EQ(info.LayoutId().rfind("regular_", 0), 0u) << info.LayoutId() << " on a first launch";
}

TEST_F(DevToolsTest, TheLayoutIdIsUsedOnlyWhenItNamesAShippedDeal)
{
    auto host = Launch();
    GameOptions& game = Options<GameOptions>::Instance();
    const struct
    {
        const char* Id;
        bool Valid;
        const char* Error;
    } cases[] = {
        {"", false, nullptr},
        {"debug_1", true, nullptr},
        {"easy_2", true, nullptr},
        {"regular_99999999", false, "Specified LayoutId regular_99999999 is not valid. Skipping."},
        {"nonsense", false, "Specified LayoutId nonsense is not valid. Skipping."},
    };
    for (const auto& c : cases)
    {
        Errors->Lines.clear();
        game.SetLayoutId(c.Id);
        std::string id = "left over";
        EXPECT_EQ(game.TryGetLayoutId(id), c.Valid) << c.Id;
        EXPECT_EQ(id, c.Id);
        if (c.Error == nullptr)
        {
            EXPECT_TRUE(Errors->Lines.empty()) << c.Id;
        }
        else
        {
            ASSERT_EQ(Errors->Lines.size(), 1u) << c.Id;
            EXPECT_EQ(Errors->Lines[0], std::string("[Error][GameOptions] ") + c.Error + "\n");
        }
    }
}

TEST_F(DevToolsTest, CopyCurrentLayoutIdCopiesTheRunningDealOnly)
{
    auto host = Launch();
    GameOptions& game = Options<GameOptions>::Instance();
    auto& clipboard = host->Application().Clipboard();
    clipboard.SetText("before");
    game.CopyCurrentLayoutId();
    EXPECT_EQ(clipboard.GetText(), "before") << "no match yet";

    StartMatch(*host, "debug_2");
    game.CopyCurrentLayoutId();
    EXPECT_EQ(clipboard.GetText(), "debug_2");

    host->Container().Resolve<Modules::Match::Module::IMatchModule>()->FinishMatch(
        Modules::Match::Model::EndGameReason::NewDeal);
    clipboard.SetText("between");
    game.CopyCurrentLayoutId();
    EXPECT_EQ(clipboard.GetText(), "between");
}

TEST_F(DevToolsTest, TheHintAndWinButtonsReachTheirSubscribersUntilTheHandleIsDisposed)
{
    auto host = Launch();
    GameOptions& game = Options<GameOptions>::Instance();
    int hints = 0;
    int wins = 0;
    auto hint = game.OnAutoHintMove([&] { ++hints; });
    auto win = game.OnAutoWin([&] { ++wins; });
    game.AutoHintMove();
    game.Win();
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(wins, 1);

    win->Dispose();
    game.Win();
    game.AutoHintMove();
    EXPECT_EQ(wins, 1) << "disposed before the press";
    EXPECT_EQ(hints, 2);
    hint->Dispose();
    hint->Dispose();
    game.AutoHintMove();
    EXPECT_EQ(hints, 2);
}
TEST_F(DevToolsTest, TheConsoleCollectsTheLogInEveryMode)
{
    for (const std::string& url : {std::string(), DeveloperUrl()})
    {
        auto host = Launch(url);
        auto console = host->Container().Resolve<Core::DevTools::Overlay::IConsoleService>();
        Core::Logger::ULoggerFactory::Create("Probe")->Warning("seen by the console {0}", url.size());
        host->EngineLog().Log("an engine line");

        // Lines that SDK stand-ins log from their own threads may come in between.
        const auto entries = console->AllEntries();
        const auto find = [&entries](const std::string& message)
        {
            return std::find_if(entries.begin(), entries.end(),
                                [&message](const auto& entry) { return entry.Message == message; });
        };
        const auto probe = find("[Warning][Probe] seen by the console " + std::to_string(url.size()) + "\n");
        const auto engine = find("[Info][Native] an engine line\n");
        ASSERT_NE(probe, entries.end()) << url;
        ASSERT_NE(engine, entries.end()) << url;
        EXPECT_LT(probe, engine) << url;
    }
}
} // namespace
} // namespace Vantrel::Tests::E2e
