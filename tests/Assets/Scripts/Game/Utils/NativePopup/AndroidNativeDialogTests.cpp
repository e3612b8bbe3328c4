/*
 * Exercises AndroidNativeDialog::Show against a scripted dialog plug-in, a Java bridge and a
 * hand-stepped frame loop. Show hands back a pending task; an answer sent through the bridge
 * reaches the listener object in the scene only when Frame runs, and the task then completes. The
 * tests cover the mapping of answers to results, overlapping calls with cancellation, and the two
 * cases where no dialog can open and only the token ends the wait.
 */
#include "Assets/Scripts/Game/Utils/NativePopup/AndroidNativeDialog.h"
#include "engine/Core/Loop.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DialogPopupPlugin.h"
#include "engine/Platform/JavaBridge.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/CancellationTokenSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Vantrel::Assets::Scripts::Game::Utils::NativePopup::AndroidNativeDialog;

// Collects plain log lines and exception texts in one list, in order of arrival, so a test that
// expects an empty list rules out both kinds.
struct Warnings final : Engine::Diagnostics::ILogHandler
{
    std::vector<std::string> Lines;
    void LogFormat(Engine::Diagnostics::LogType, const std::string& message) override
    {
        Lines.push_back(message);
    }
    void LogException(const std::exception& error) override { Lines.push_back(error.what()); }
};

// A scene on a frame loop with the Java bridge and, unless asked not to, the dialog plug-in
// answered by a script.
template <bool WithPlugin> class DialogFixture : public testing::Test
{
  protected:
    DialogFixture()
    {
        // The handler goes in before the plug-in is defined, so whatever is logged from then on is
        // captured.
        _log.SetHandler(_warnings);
        if (WithPlugin)
        {
            Engine::Platform::DialogPopupPlugin::Define(_bridge, Dialogs);
        }
    }
    // The dialog is used through static calls, so its state would outlive one test. The destructor
    // body runs before the members are destroyed, so the scene and bridge still exist during
    // Reset.
    ~DialogFixture() override { AndroidNativeDialog::Reset(); }

    Async::Task<bool> ShowQuit(Async::CancellationToken token = {})
    {
        return AndroidNativeDialog::Show(token, "Quit", "Are you sure you want to quit?", "Yes", "No");
    }
    // One step of a sixtieth of a second; the tests count on the step itself to deliver posted
    // messages, not on the time that passes.
    void Frame() { _loop.Step(1.0 / 60.0); }
    void Answer(const std::string& text)
    {
        // Takes the bridge's message route to the listener directly, so a test can send texts that
        // are no button number.
        _bridge.SendMessage(AndroidNativeDialog::ListenerObjectName, AndroidNativeDialog::CallbackMethod,
                            text);
    }
    bool ListenerExists() const { return _scene.Find(AndroidNativeDialog::ListenerObjectName) != nullptr; }

    // Members are built in declaration order: the bridge is made from Application, the scene, the
    // loop's scheduler and the log, so it has to stay below all of them.
    Engine::Platform::Application Application{{}};
    Engine::Platform::ScriptedDialogs Dialogs;
    std::shared_ptr<Warnings> _warnings = std::make_shared<Warnings>();

  private:
    Engine::Scene::Scene _scene;
    Engine::Core::Loop _loop{_scene};
    Engine::Diagnostics::EngineLog _log;
    Engine::Platform::JavaBridge _bridge{Application, _scene, _loop.Scheduler(), _log};
};

using DialogTest = DialogFixture<true>;
using NoPluginDialogTest = DialogFixture<false>;

TEST_F(DialogTest, TheFirstButtonIsYesAndAnyOtherAnswerNo)
{
    // "00" would read as zero if the text were parsed as a number; expecting false pins down that
    // only the exact text "0" means yes. The empty text also counts as no.
    const std::vector<std::pair<std::string, bool>> cases{
        {"0", true}, {"1", false}, {"", false}, {"00", false}};
    for (const auto& [text, expected] : cases)
    {
        Async::Task<bool> shown = ShowQuit();
        EXPECT_TRUE(ListenerExists());
        Answer(text);
        // Sending the answer must not complete the task by itself; the frame that follows does.
        EXPECT_FALSE(shown.IsCompleted());
        Frame();
        ASSERT_TRUE(shown.IsCompletedSuccessfully()) << '"' << text << '"';
        EXPECT_EQ(shown.GetResult(), expected) << '"' << text << '"';
        EXPECT_FALSE(ListenerExists()) << "the listener destroys itself";
    }
    const Engine::Platform::DialogRequest quit{"Quit", "Are you sure you want to quit?", "Yes", "No"};
    // One request for each of the four cases shows that every round opened a new dialog with the
    // same texts.
    EXPECT_THAT(Dialogs.Shown(), testing::ElementsAre(quit, quit, quit, quit));
}

TEST_F(DialogTest, TheScriptedAnswerArrivesAtTheNextFrameNeverInsideShow)
{
    // The answer is queued ahead of the call, so the plug-in has it ready while Show runs; the
    // task must still be pending when Show returns.
    Dialogs.QueueAnswer(0);
    Async::Task<bool> shown = ShowQuit();
    EXPECT_FALSE(shown.IsCompleted());
    Frame();
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(shown.GetResult());
    EXPECT_THAT(_warnings->Lines, testing::IsEmpty());
}

TEST_F(DialogTest, ASecondShowReplacesTheFirstAndEitherTokenCancelsTheNewest)
{
    Async::CancellationTokenSource first;
    Async::CancellationTokenSource second;
    Async::Task<bool> replaced = ShowQuit(first.Token());
    Async::Task<bool> current = ShowQuit(second.Token());

    // The token of the first call cancels the task of the second, so a later Show does not detach
    // the earlier token. The first task stays pending even though its own token was cancelled.
    first.Cancel();
    EXPECT_TRUE(current.IsCanceled());
    EXPECT_FALSE(replaced.IsCompleted()) << "no answer can reach the first dialog any more";

    // The answer of the dialog still open finds a cancelled wait: nothing completes, the listener goes.
    Dialogs.Answer(0);
    Frame();
    EXPECT_FALSE(replaced.IsCompleted());
    Dialogs.Answer(1);
    Frame();
    EXPECT_FALSE(ListenerExists());
    EXPECT_FALSE(replaced.IsCompleted());
}

TEST_F(DialogTest, OffAndroidTheCallIsLoggedAndShowWaitsForItsToken)
{
    // The plug-in was already defined by the fixture, so the platform alone is what keeps the
    // dialog from opening.
    Application.SetPlatform(Engine::Platform::RuntimePlatform::IPhonePlayer);
    Async::CancellationTokenSource token;
    Async::Task<bool> shown = ShowQuit(token.Token());
    Frame();
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_THAT(Dialogs.Shown(), testing::IsEmpty());
    EXPECT_THAT(_warnings->Lines, testing::ElementsAre("there is no Android activity on IPhonePlayer"));
    token.Cancel();
    EXPECT_TRUE(shown.IsCanceled());
}

TEST_F(NoPluginDialogTest, WithoutThePluginTheCallIsLoggedAndShowWaitsForItsToken)
{
    Async::CancellationTokenSource token;
    Async::Task<bool> shown = ShowQuit(token.Token());
    Frame();
    EXPECT_FALSE(shown.IsCompleted());
    // ElementsAre matches the whole list, so a second log line would fail the test as surely as a
    // missing one.
    EXPECT_THAT(_warnings->Lines, testing::ElementsAre(std::string("java.lang.ClassNotFoundException: ") +
                                                       AndroidNativeDialog::PluginClass));
    // With no dialog there is no answer to wait for, and cancelling the token is what ends the
    // task.
    token.Cancel();
    EXPECT_TRUE(shown.IsCanceled());
}
} // namespace
