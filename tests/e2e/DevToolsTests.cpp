/*
 * Runs the developer options, the console, the overlay and the bug-report form inside a real host
 * on the headless backend. The base fixture launches hosts on one data folder, with or without the
 * address that turns developer mode on. The overlay fixture adds a scripted user interface: input
 * is queued by widget path, a frame draws the overlay and delivers it, and the recorded widgets
 * and texts are then checked. Option pages belong to the running application, so they have to be
 * fetched again after a relaunch.
 */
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
#include "engine/Overlay/OverlayLayer.h"
#include "support/E2eHost.h"
#include "support/ScriptedOverlayUi.h"
#include "support/SmtpPeer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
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

// Collects messages at error level, so a test can compare the whole list with what it expects. The
// list is shared by the launches of a test and grows until it is cleared.
class ErrorLines final : public Core::Logger::BaseTarget
{
  public:
    ErrorLines() : BaseTarget(LogLevel::Error) {}
    std::vector<std::string> Lines;

  protected:
    // The message is already formatted with its level, logger name and closing newline, as in
    // "[Error][GameOptions] ...\n".
    void DoWrite(const Core::Logger::LogMessage& log) override { Lines.push_back(log.Message()); }
};

// Launches of the application on one data folder, each with a launch address of its own.
class DevToolsTest : public testing::Test
{
  protected:
    // With an empty address, developer mode depends on what earlier launches stored in the data
    // folder.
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
        // An empty id leaves the choice of the deal to the game.
        auto task = host.Container().Resolve<Modules::Match::Module::IMatchModule>()->StartMatch(layoutId);
        // The task moves on with the host's frames, so it is polled between them. The limit of 600
        // turns a start that never completes into a failed check instead of a hang.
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
    // Declared after the clocks, so the backends are gone before the manual clock they point to.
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
    // Sending is on here although it is not forced. In developer mode the same default means off,
    // as the restart test shows.
    EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
    EXPECT_TRUE(Options<TimeOptions>::HasInstance());
    EXPECT_DOUBLE_EQ(host->Loop().TimeScale(), 1.0);

    // The page references taken above are dead from here on, so just the static query is used
    // afterwards.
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
        // This switch and the next one are expected back after the restart. The changes that
        // follow are made so that their loss can be seen.
        debug.SetForceBiToProd(true);
        debug.SetForceSendEvents(true);
        debug.SetForceJson(true);
        debug.SetIsUseCustomLayoutsDifficulty(true);
        GameOptions& game = Options<GameOptions>::Instance();
        game.SetDistributeAnimation(false);
        game.SetLayoutId("debug_1");
        Options<TimeOptions>::Instance().SetTimeScale200P();
        // The forced switch wins over developer mode, which had turned sending off a few lines
        // above.
        EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
        // What the game does when it saves its preferences.
        host->Container().Resolve<Modules::Storage::IStorageModule>()->Flush();
    }
    // The first host ended with the block above. This launch has the same folder but no address,
    // so the mode can come just from storage.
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
    // The 200% set in the first launch must not carry over.
    EXPECT_DOUBLE_EQ(host->Loop().TimeScale(), 1.0);
}

TEST_F(DevToolsTest, AForcedDifficultyDecidesTheNextRandomDeal)
{
    auto host = Launch();
    DebugOptions& debug = Options<DebugOptions>::Instance();
    // Both settings have to be in place before the match starts, because the deal is picked there.
    debug.SetIsUseCustomLayoutsDifficulty(true);
    debug.SetCustomLayoutsDifficulty(LayoutDifficulty::Regular);
    StartMatch(*host, "");
    const auto& info = host->Container().Resolve<Modules::Match::Module::IMatchModule>()->Current().Info();
    // Searching backwards from position 0 can match just at the very start, so this tests for the
    // prefix "regular_".
    EXPECT_EQ(info.LayoutId().rfind("regular_", 0), 0u) << info.LayoutId() << " on a first launch";
}

TEST_F(DevToolsTest, TheLayoutIdIsUsedOnlyWhenItNamesAShippedDeal)
{
    auto host = Launch();
    GameOptions& game = Options<GameOptions>::Instance();
    // An empty id is refused in silence, since it means that no deal was chosen. An id that names
    // no shipped deal is refused with one error line.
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
        // Cleared for each case, as the list would otherwise still hold the error of the case
        // before.
        Errors->Lines.clear();
        game.SetLayoutId(c.Id);
        // The starting text shows that the id is written even when the call returns false: for
        // "nonsense" the result is false and the id is still "nonsense".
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
    // A known text makes it visible when the button leaves the clipboard alone.
    clipboard.SetText("before");
    game.CopyCurrentLayoutId();
    EXPECT_EQ(clipboard.GetText(), "before") << "no match yet";

    StartMatch(*host, "debug_2");
    game.CopyCurrentLayoutId();
    EXPECT_EQ(clipboard.GetText(), "debug_2");

    host->Container().Resolve<Modules::Match::Module::IMatchModule>()->FinishMatch(
        Modules::Match::Model::EndGameReason::NewDeal);
    // Overwrites the "debug_2" copied earlier; otherwise a copy made after the match would look
    // the same as no copy.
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
    // The handle keeps the subscription, so it is held in a variable until the test disposes it.
    auto hint = game.OnAutoHintMove([&] { ++hints; });
    auto win = game.OnAutoWin([&] { ++wins; });
    game.AutoHintMove();
    game.Win();
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(wins, 1);

    // Ending one subscription must leave the other working: the next two presses raise just the
    // hint count, from 1 to 2.
    win->Dispose();
    game.Win();
    game.AutoHintMove();
    EXPECT_EQ(wins, 1) << "disposed before the press";
    EXPECT_EQ(hints, 2);
    // Disposing a handle twice has to be harmless.
    hint->Dispose();
    hint->Dispose();
    game.AutoHintMove();
    EXPECT_EQ(hints, 2);
}
TEST_F(DevToolsTest, TheConsoleCollectsTheLogInEveryMode)
{
    // The launch without the address comes first, because developer mode can be stored in the
    // shared data folder and would then be on for a later launch too.
    for (const std::string& url : {std::string(), DeveloperUrl()})
    {
        auto host = Launch(url);
        auto console = host->Container().Resolve<Core::DevTools::Overlay::IConsoleService>();
        // The length of the address goes into the text, so the line differs between the two
        // launches; it ends in 0 for the empty one.
        Core::Logger::ULoggerFactory::Create("Probe")->Warning("seen by the console {0}", url.size());
        host->EngineLog().Log("an engine line");

        // Lines that SDK stand-ins log from their own threads may come in between.
        const auto entries = console->AllEntries();
        // Returns a position in the one copied list, so two results can be compared to see which
        // line was logged first.
        const auto find = [&entries](const std::string& message)
        {
            return std::find_if(entries.begin(), entries.end(),
                                [&message](const auto& entry) { return entry.Message == message; });
        };
        const auto probe = find("[Warning][Probe] seen by the console " + std::to_string(url.size()) + "\n");
        // A line written to the engine's own log shows up at info level under the name "Native".
        const auto engine = find("[Info][Native] an engine line\n");
        ASSERT_NE(probe, entries.end()) << url;
        ASSERT_NE(engine, entries.end()) << url;
        EXPECT_LT(probe, engine) << url;
    }
}
TEST_F(DevToolsTest, TheOverlayStartsOnlyInDeveloperMode)
{
    // Off comes before on, since a stored developer mode would make the second launch active even
    // without the address.
    for (const bool developer : {false, true})
    {
        auto host = Launch(developer ? DeveloperUrl() : "");
        EXPECT_EQ(host->Container().Resolve<Engine::Overlay::OverlayLayer>()->IsActive(), developer);
    }
}

// The developer overlay drawn headless: what it shows, and what pressing and typing in it does.
class DevOverlayTest : public DevToolsTest
{
  protected:
    void SetUp() override
    {
        // The address is what makes the overlay active; without it the layer would draw none of
        // the developer pages.
        Host = Launch(DeveloperUrl());
        Layer = Host->Container().Resolve<Engine::Overlay::OverlayLayer>();
    }
    // One frame of the game and of the overlay.
    void Frame()
    {
        // The game moves first, so the overlay shows the state after this frame. The recorder then
        // starts a new frame before the layer draws into it; checks that a text has gone count on
        // earlier texts being dropped.
        Host->Step(FrameSeconds);
        Ui.NewFrame();
        Layer->Draw(Ui);
    }
    bool Shows(const std::string& text) const
    {
        // Compares whole texts, so "Errors: 1" is not found in "Errors: 12".
        return std::find(Ui.Texts.begin(), Ui.Texts.end(), text) != Ui.Texts.end();
    }

    std::unique_ptr<App::GameHost> Host;
    std::shared_ptr<Engine::Overlay::OverlayLayer> Layer;
    TestSupport::ScriptedOverlayUi Ui;
};

TEST_F(DevOverlayTest, TheOptionsTabListsEveryPageByCategoryInBindingOrder)
{
    Frame();
    ASSERT_EQ(Ui.Windows, std::vector<std::string>{"Developer tools (collapsed at first)"});
    std::vector<std::string> shown;
    for (const auto& widget : Ui.Widgets)
    {
        // Tabs are left out so that the list holds just the page contents.
        if (widget.Kind != "tab")
        {
            // An empty value adds no " = " part, which is why the layout id is listed below by its
            // path alone.
            shown.push_back(widget.Kind + " " + widget.Path +
                            (widget.Value.empty() ? "" : " = " + widget.Value));
        }
    }
    // Each entry is the kind of widget and a path of category, member and label. The vectors are
    // compared in order, so moving, renaming or adding an option on a page needs a change here.
    const std::vector<std::string> expected{
        "header GameOptions/GameOptions",
        "checkbox GameOptions/DistributeAnimation/Distribute Animation = true",
        "checkbox GameOptions/UseCustomWinAnimation/Use Custom Win Animation Type = false",
        "combo GameOptions/WinAnimationType/Win Animation Type = Heart",
        "text GameOptions/LayoutId/Layout Id",
        "button GameOptions/CopyCurrentLayoutId/Copy Current Layout Id",
        "button GameOptions/AutoHintMove/Auto Hint Move",
        "button GameOptions/Win/Win",
        "header Time Scale/Time Scale",
        "button Time Scale/SetTimeScale10P/10%",
        "button Time Scale/SetTimeScale25P/25%",
        "button Time Scale/SetTimeScale50P/50%",
        "button Time Scale/SetTimeScale100P/100%",
        "button Time Scale/SetTimeScale200P/200%",
        "button Time Scale/SetTimeScale300P/300%",
        "header DebugOptions/DebugOptions",
        "checkbox DebugOptions/IsUseCustomLayoutsDifficulty/Use custom layouts difficulty = false",
        "combo DebugOptions/CustomLayoutsDifficulty/Layouts Difficulty = Debug",
        "text DebugOptions/ProxyDomain/Proxy Domain Name = 127.0.0.1:8888",
        "checkbox DebugOptions/UseProxy/Use Proxy = false",
        "checkbox DebugOptions/ForceJson/Force JSON = false",
        "checkbox DebugOptions/ForceBiToProd/Force Bi to PROD = false",
        "checkbox DebugOptions/ForceSendEvents/Force send Analytics and Attribution events = false",
        "button DebugOptions/Crash/Crash",
    };
    EXPECT_EQ(shown, expected);
}

TEST_F(DevOverlayTest, EditsAndPressesInTheOverlayReachThePages)
{
    int wins = 0;
    auto win = Options<GameOptions>::Instance().OnAutoWin([&] { ++wins; });
    // Input is queued under the widget's full path and reaches the pages when the frame below is
    // drawn. A path that no longer matches its label would leave the page unchanged.
    Ui.Set("DebugOptions/ForceJson/Force JSON", true);
    Ui.Set("DebugOptions/ForceSendEvents/Force send Analytics and Attribution events", true);
    // Entry 2 must give Regular here and entry 3 must give Star below, so a change in the order of
    // either combo fails the test.
    Ui.Choose("DebugOptions/CustomLayoutsDifficulty/Layouts Difficulty", 2);
    Ui.Choose("GameOptions/WinAnimationType/Win Animation Type", 3);
    Ui.Type("GameOptions/LayoutId/Layout Id", "debug_1");
    Ui.Press("GameOptions/Win/Win");
    Ui.Press("Time Scale/SetTimeScale50P/50%");
    Frame();

    const DebugOptions& debug = Options<DebugOptions>::Instance();
    EXPECT_TRUE(debug.ForceJson());
    EXPECT_TRUE(debug.ForceSendEvents());
    EXPECT_TRUE(DebugOptions::IsEventSendingEnabled());
    EXPECT_EQ(debug.CustomLayoutsDifficulty(), LayoutDifficulty::Regular);
    EXPECT_EQ(Options<GameOptions>::Instance().WinAnimationType(), WinAnimationType::Star);
    EXPECT_EQ(Options<GameOptions>::Instance().LayoutId(), "debug_1");
    EXPECT_EQ(wins, 1);
    // The press on 50% has to reach the game loop itself, not just the page.
    EXPECT_DOUBLE_EQ(Host->Loop().TimeScale(), 0.5);

    // A second frame without new input: the fields now show the values set before, and the earlier
    // press must not fire again.
    Frame();
    EXPECT_EQ(Ui.Find("DebugOptions/ForceJson/Force JSON")->Value, "true") << "the field shows the page";
    EXPECT_EQ(Ui.Find("GameOptions/LayoutId/Layout Id")->Value, "debug_1");
    EXPECT_EQ(wins, 1) << "a press counts once";
}

TEST_F(DevOverlayTest, TheConsoleTabShowsTheGamesLogAndClears)
{
    // The attribution stand-in logs its start from a thread of its own: once that line is in, no
    // line of another thread comes between the probe's repeated warnings.
    auto console = Host->Container().Resolve<Core::DevTools::Overlay::IConsoleService>();
    // Takes a new copy of the entries on each call, so lines added since the last call are seen.
    const auto attributionStarted = [&console]
    {
        const auto entries = console->AllEntries();
        return std::any_of(
            entries.begin(), entries.end(),
            [](const auto& entry)
            { return entry.Message.find("Attribution usual initialization finished") != std::string::npos; });
    };
    // Frames of zero length keep the host working while the other thread gets on. The count bounds
    // the wait, and the assert after the loop tells whether the line came.
    for (int frame = 0; frame < 100000 && !attributionStarted(); ++frame)
    {
        Host->Step(0.0);
    }
    ASSERT_TRUE(attributionStarted());
    auto logger = Core::Logger::ULoggerFactory::Create("Probe");
    // Equal lines in a row are folded into one with a counter, shown as "x3". A different line
    // between them would split the group.
    for (int i = 0; i < 3; ++i)
    {
        logger->Warning("low on cards");
    }
    logger->Error("no deal");
    // The choice of tab is queued as well and takes effect with the next frame drawn.
    Ui.SelectTab("Console");
    Frame();
    EXPECT_TRUE(Shows("[Warning][Probe] low on cards  x3"));
    EXPECT_TRUE(Shows("[Error][Probe] no deal"));
    // Besides the probe's error, the reporting's failed sends (no server listens here) are errors.
    const int errors = console->Snapshot().ErrorCount;
    EXPECT_GE(errors, 1);
    EXPECT_TRUE(Shows("Errors: " + std::to_string(errors)));

    // The first frame delivers the press and may still show the old lines; the second is drawn
    // from the emptied console.
    Ui.Press("Clear");
    Frame();
    Frame();
    EXPECT_TRUE(Shows("Errors: 0"));
    EXPECT_TRUE(Shows("Warnings: 0"));
    EXPECT_FALSE(Shows("[Error][Probe] no deal"));
}

// Stands in for the screen: it answers inside the call with fixed bytes and counts how often it
// was asked. The bytes are compared later with the attachment of the mail.
class FixedCapture final : public Engine::Overlay::IScreenCapture
{
  public:
    void CaptureJpeg(std::function<void(std::vector<std::uint8_t>)> done) override
    {
        ++Captures;
        done(Bytes);
    }
    std::vector<std::uint8_t> Bytes{0xFF, 0xD8, 0xFF, 0xD9};
    int Captures = 0;
};

TEST_F(DevOverlayTest, TheBugReportFormMailsWhatWasTypedOrSaysWhyNot)
{
    ScratchFolder folder;
    const auto certificate = TestSupport::TestCertificate::Make(folder.Path(), "server");
    TestSupport::SmtpPeer peer("tls", folder.Path() / "peer", certificate, "qa@tavik.test", "secret-1");
    FixedCapture capture;
    // Has to be set before the first frame, because opening the tab takes the screenshot.
    Layer->SetScreenCapture(&capture);
    Ui.SelectTab("Bug report");
    // Fills in the form, presses Send and keeps running frames until the sending text is gone. The
    // flag says whether a mail account is set, which decides how the button must look right after
    // the press.
    const auto send = [this](bool configured)
    {
        Ui.Type("E-mail", "tester@example.org");
        Ui.Type("Description", "The stock is empty.");
        Ui.Press("Send");
        // The first frame delivers the typed text and the press; the second draws the state they
        // led to.
        Frame();
        Frame();
        // Without an account the answer comes at once; a mail takes a while, and meanwhile Send waits.
        EXPECT_EQ(Ui.Find("Send")->Kind, configured ? "disabled button" : "button");
        // Real time, as the mail travels over a real connection. If the limit passes, the loop
        // just ends and the caller's check of the last text fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Shows("Sending the report...") && std::chrono::steady_clock::now() < deadline)
        {
            Frame();
        }
    };

    Frame();
    EXPECT_EQ(capture.Captures, 1) << "a screenshot is taken when the tab opens";
    // The picture has four bytes, so the size shown is rounded up to a whole KB.
    EXPECT_TRUE(Shows("Screenshot: 1 KB"));
    {
        // Created without arguments, it leaves the game with no account until the end of this
        // block.
        const TestSupport::ScopedMailAccount none;
        send(false);
    }
    // The form's status is the last text drawn. It has to begin with this sentence, and the reason
    // follows it.
    ASSERT_EQ(Ui.Texts.back().rfind("The report was not sent: ", 0), 0u) << Ui.Texts.back();
    EXPECT_NE(Ui.Texts.back().find("No bug-report mail account is configured"), std::string::npos);

    {
        // Address and password are the pair the peer was started with, and the certificate to
        // trust is the peer's own.
        TestSupport::ScopedMailAccount account(peer.Port(), certificate.Certificate, "qa@tavik.test",
                                               "secret-1");
        send(true);
    }
    // The layer holds a plain pointer to a local object. The host outlives this function, so the
    // pointer is taken back before the object goes.
    Layer->SetScreenCapture(nullptr);
    EXPECT_EQ(Ui.Texts.back(), "The report was sent.");

    // Has the helper script take apart the mail that the peer stored: it prints a JSON summary and
    // puts the attachments into the "parsed" folder. The quotes keep paths with spaces in one
    // piece.
    const auto summary = nlohmann::json::parse(TestSupport::RunCommand(
        std::string(TestSupport::SystemPython) + " '" + TestSupport::PeerScript().string() + "' parse '" +
        peer.Mail(1).string() + "' '" + (folder.Path() / "parsed").string() + "'"));
    // The address typed into the form becomes the subject of the mail.
    EXPECT_EQ(summary["subject"], "tester@example.org");
    EXPECT_EQ(summary["body"], "The stock is empty.");
    std::ifstream screenshot(folder.Path() / "parsed" / "screenshot.jpeg", std::ios::binary);
    // Reads the file byte by byte without any conversion. Equality means the picture came through
    // the mail's encoding unchanged.
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(screenshot), {}), capture.Bytes);
}
} // namespace
} // namespace Vantrel::Tests::E2e
