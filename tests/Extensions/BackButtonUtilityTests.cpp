/*
 * Drives the back-button request stack and the input waits through a simulated input state and a
 * scheduler that the tests step by hand. A request pushed with OnBackButton or OnBackButtonAsync
 * starts a polling loop, and that loop advances only when Frame runs the scheduler's Update phase.
 * The stack and the current input state are shared between tests, so the fixture resets the first
 * and restores the second around each one.
 */
#include "Extensions/BackButtonUtility.h"
#include "Extensions/InputHelper.h"
#include "engine/Input/InputState.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/UnobservedErrors.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Extensions;
using Engine::Input::KeyCode;

namespace
{
using Log = std::vector<std::string>;

class BackButtonTest : public ::testing::Test
{
  protected:
    BackButtonTest()
    {
        // Requests or a running loop left by an earlier test would otherwise answer this test's
        // first press.
        BackButtonUtility::Reset();
        _previousInput = InputHelper::SetInputState(&Input);
        _previousHandler =
            Async::SetUnobservedErrorHandler([this](std::exception_ptr error) { Errors.push_back(error); });
    }
    ~BackButtonTest() override
    {
        // Runs while Input and Scheduler are still alive, because members are destroyed after this
        // body. The shared input pointer is then put back, so it does not dangle once Input is
        // gone.
        BackButtonUtility::Reset();
        InputHelper::SetInputState(_previousInput);
        Async::SetUnobservedErrorHandler(_previousHandler);
    }

    enum class Key
    {
        None,
        Press,   // down and up within the frame: the phone's back key
        Hold,    // down, not released
        Release, // released this frame
    };

    // Plays one frame in a fixed order: open the input frame, apply the Escape edges, then run the
    // Update phase that polls them. Press sets both edges inside one frame, while Hold followed
    // later by Release spreads them over several.
    void Frame(Key key = Key::None)
    {
        Input.BeginFrame();
        if (key == Key::Press || key == Key::Hold)
        {
            Input.KeyDown(KeyCode::Escape);
        }
        if (key == Key::Press || key == Key::Release)
        {
            Input.KeyUp(KeyCode::Escape);
        }
        Scheduler.AdvanceTime(0.016, 0.016);
        Scheduler.RunPhase(Async::FramePhase::Update);
    }

    // The name is copied into the action, but the fixture is captured by pointer, so the action
    // must not run after the test ends.
    BackButtonUtility::Action Note(std::string name)
    {
        return [this, name] { Ran.push_back(name); };
    }

    Async::FrameScheduler Scheduler;
    Engine::Input::InputState Input;
    Log Ran;
    // Receives exceptions that escape the polling loop, since no caller is awaiting it.
    std::vector<std::exception_ptr> Errors;

  private:
    const Engine::Input::InputState* _previousInput = nullptr;
    Async::UnobservedErrorHandler _previousHandler;
};

// Requests form a stack: "settings" was pushed last and takes the first press, "quit" takes the
// second. One press never runs two requests, and the loop stops once a press leaves the stack
// empty.
TEST_F(BackButtonTest, EachPressAnswersTheNewestRequestOnly)
{
    auto quit = BackButtonUtility::OnBackButton(Note("quit"));
    auto settings = BackButtonUtility::OnBackButton(Note("settings"));
    EXPECT_TRUE(BackButtonUtility::IsTracking());
    Frame();
    EXPECT_TRUE(Ran.empty());

    Frame(Key::Press);
    EXPECT_EQ(Ran, (Log{"settings"}));
    Frame(Key::Press);
    EXPECT_EQ(Ran, (Log{"settings", "quit"}));
    EXPECT_FALSE(BackButtonUtility::IsTracking());
    Frame(Key::Press);
    EXPECT_EQ(Ran.size(), 2u);
}

// Answering is tied to the release, so holding the key over two frames runs nothing.
TEST_F(BackButtonTest, OnlyTheReleaseFrameAnswers)
{
    auto request = BackButtonUtility::OnBackButton(Note("popup"));
    Frame(Key::Hold);
    Frame(Key::Hold);
    EXPECT_TRUE(Ran.empty());
    Frame(Key::Release);
    EXPECT_EQ(Ran, (Log{"popup"}));
}

TEST_F(BackButtonTest, AWithdrawnRequestIsNotRunAndThePollingStopsAtTheNextRelease)
{
    auto request = BackButtonUtility::OnBackButton(Note("tutorial"));
    request->Dispose();
    // A repeated Dispose is harmless and leaves the count at 0.
    request->Dispose();
    EXPECT_EQ(BackButtonUtility::RequestCount(), 0u);
    // Withdrawing the last request does not stop the loop. It goes on until the next release finds
    // an empty stack.
    EXPECT_TRUE(BackButtonUtility::IsTracking());
    Frame(Key::Press);
    EXPECT_TRUE(Ran.empty());
    EXPECT_FALSE(BackButtonUtility::IsTracking());

    auto next = BackButtonUtility::OnBackButton(Note("next"));
    EXPECT_TRUE(BackButtonUtility::IsTracking());
    Frame(Key::Press);
    EXPECT_EQ(Ran, (Log{"next"}));
}

// The loop looks at the stack after the action has run, so a request pushed from inside the action
// counts and polling continues without a restart.
TEST_F(BackButtonTest, ARequestPushedByTheAnsweringActionKeepsThePollingRunning)
{
    std::vector<std::unique_ptr<Lifetime::IDisposable>> handles;
    handles.push_back(BackButtonUtility::OnBackButton(
        [&]
        {
            Ran.push_back("quit check");
            handles.push_back(BackButtonUtility::OnBackButton(Note("quit check again")));
        }));
    Frame(Key::Press);
    EXPECT_TRUE(BackButtonUtility::IsTracking());
    Frame(Key::Press);
    EXPECT_EQ(Ran, (Log{"quit check", "quit check again"}));
}

// The awaited result tells the two endings apart: false means a press answered, true means the
// token was cancelled. Both complete successfully, so the awaiting code gets no cancellation
// exception.
TEST_F(BackButtonTest, AwaitedRequestIsAnsweredByThePressOrLeavesWhenCancelled)
{
    auto below = BackButtonUtility::OnBackButton(Note("below"));
    Async::CancellationTokenSource cancelLater;
    auto cancelled = BackButtonUtility::OnBackButtonAsync(cancelLater.Token());
    auto answered = BackButtonUtility::OnBackButtonAsync({});
    EXPECT_EQ(BackButtonUtility::RequestCount(), 3u);

    Frame(Key::Press);
    ASSERT_TRUE(answered.IsCompletedSuccessfully());
    EXPECT_FALSE(answered.GetResult());

    // Cancelling completes the wait at once, without a frame, and takes out only its own entry:
    // "below" stays and gets the next press.
    cancelLater.Cancel();
    ASSERT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_TRUE(cancelled.GetResult());
    EXPECT_EQ(BackButtonUtility::RequestCount(), 1u);
    Frame(Key::Press);
    EXPECT_EQ(Ran, (Log{"below"}));
}

TEST_F(BackButtonTest, AwaitingWithACancelledTokenReturnsTrueAndLeavesTheStackAsItWas)
{
    Async::CancellationTokenSource source;
    source.Cancel();
    auto result = BackButtonUtility::OnBackButtonAsync(source.Token());
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_TRUE(result.GetResult());
    EXPECT_EQ(BackButtonUtility::RequestCount(), 0u);
    // Polling has started although nothing was pushed; the next release ends it.
    EXPECT_TRUE(BackButtonUtility::IsTracking());
    Frame(Key::Press);
    EXPECT_FALSE(BackButtonUtility::IsTracking());
}

TEST_F(BackButtonTest, AThrowingActionEndsTheLoopButTheNextPushStartsANewOne)
{
    auto failing = BackButtonUtility::OnBackButton([] { throw std::runtime_error("action"); });
    auto other = BackButtonUtility::OnBackButton(Note("unused"));
    // Withdrawn so that the throwing request is the newest one when the press arrives.
    other->Dispose();
    Frame(Key::Press);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_FALSE(BackButtonUtility::IsTracking());

    // A failed loop must clear its tracking state, otherwise this push would believe that polling
    // still runs and the press would go unanswered.
    auto next = BackButtonUtility::OnBackButton(Note("next"));
    Frame(Key::Press);
    EXPECT_EQ(Ran, (Log{"next"}));
}

TEST_F(BackButtonTest, AnyTapWaitsForAFingerOrAClick)
{
    Input.SetTouchInput(true);
    Input.PointerDown({1.0f, 1.0f});
    // A finger already resting on the screen counts as a tap, but the wait completes only in the
    // next Update.
    auto resting = InputHelper::OnAnyTapAsync();
    EXPECT_FALSE(resting.IsCompleted());
    Frame();
    EXPECT_TRUE(resting.IsCompletedSuccessfully());
    Input.PointerUp({1.0f, 1.0f});

    Async::CancellationTokenSource source;
    auto idle = InputHelper::OnAnyTapAsync(source.Token());
    Frame();
    Frame();
    EXPECT_FALSE(idle.IsCompleted());
    source.Cancel();
    // Unlike the back-button wait, this one ends as cancelled rather than with a result.
    EXPECT_TRUE(idle.IsCanceled());

    auto key = InputHelper::OnKeyPressedAsync(KeyCode::Space);
    Frame(Key::Press);
    EXPECT_FALSE(key.IsCompleted());
    // Built by hand because Frame can only press Escape, which must not complete a wait for Space.
    Input.BeginFrame();
    Input.KeyDown(KeyCode::Space);
    Scheduler.RunPhase(Async::FramePhase::Update);
    EXPECT_TRUE(key.IsCompletedSuccessfully());
}
} // namespace
