/*
 * Checks how cancelling a source reaches its tokens, the callbacks registered on them and any
 * linked sources. Callbacks append to local lists, so each test can compare both which ones ran
 * and in what order. Cancel runs the callbacks before it returns, which is why the expectations
 * follow it directly without waiting. A registration handle owns its callback's place in the
 * source, so handles stay in scope until after Cancel unless dropping them is the point. The timed
 * test also needs a ManualFrames object, because CancelAfter depends on a current frame scheduler
 * that the test advances by hand.
 */
#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/support/AsyncTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Async;

namespace
{
TEST(CancellationTokenTest, DefaultTokenIsNeverCancelled)
{
    CancellationToken token;
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    bool ran = false;
    // With no source behind the token there is nothing to attach to, so the callback is dropped
    // and the handle comes back inactive.
    auto registration = token.Register([&] { ran = true; });
    EXPECT_FALSE(registration.IsActive());
    EXPECT_FALSE(ran);
}

TEST(CancellationTokenTest, CancelRunsRegistrationsInOrderAndThrowIfCancellationRequestedThrows)
{
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<int> order;
    auto a = token.Register([&] { order.push_back(1); });
    auto b = token.Register([&] { order.push_back(2); });
    auto c = token.Register([&] { order.push_back(3); });
    EXPECT_TRUE(token.CanBeCanceled());
    source.Cancel();
    // A repeated Cancel must do nothing; if it ran the callbacks again, order would hold six
    // entries instead of three.
    source.Cancel();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledError);
}

TEST(CancellationTokenTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    int runs = 0;
    // The callback runs inside Register, before the handle is assigned. Nothing is left to
    // unregister, so the handle is inactive.
    auto registration = source.Token().Register([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(registration.IsActive());
}

TEST(CancellationTokenTest, EveryRegistrationRunsEvenWhenSomeThrowAndTheFirstErrorIsRethrown)
{
    CancellationTokenSource source;
    std::vector<std::string> order;
    auto a = source.Token().Register([&] { order.push_back("a"); });
    auto b = source.Token().Register(
        [&]
        {
            order.push_back("b");
            throw std::runtime_error("from b");
        });
    auto c = source.Token().Register(
        [&]
        {
            order.push_back("c");
            // This type differs from b's error on purpose: if the last error were rethrown instead
            // of the first, it would slip past the catch below and fail the test.
            throw std::logic_error("from c");
        });
    auto d = source.Token().Register([&] { order.push_back("d"); });
    try
    {
        source.Cancel();
        FAIL() << "Cancel should rethrow";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "from b");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// What a registration does to the others while the source cancels.
TEST(CancellationTokenTest, RegistrationsMayDisposeThemselvesOthersOrTheSourceWhileItCancels)
{
    struct Case
    {
        const char* Name;
        int Acting; // the registration (0..2) whose callback acts
        enum
        {
            DisposeSelf,
            DisposeLater,
            DisposeEarlier,
            DisposeSource,
            DestroySource
        } Action;
        std::vector<int> Expected;
    };
    // Callbacks run in the order 0, 1, 2. When 0 disposes 1, that one has not had its turn and is
    // skipped, giving {0, 2}. When 2 disposes 0, the callback has already run, so the list is
    // unchanged. Disposing or destroying the source from 0 does not stop 1 and 2, since the cancel
    // is already under way.
    const Case cases[] = {
        {"disposes itself", 1, Case::DisposeSelf, {0, 1, 2}},
        {"disposes a later one", 0, Case::DisposeLater, {0, 2}},
        {"disposes an earlier one", 2, Case::DisposeEarlier, {0, 1, 2}},
        {"disposes the source", 0, Case::DisposeSource, {0, 1, 2}},
        {"destroys the source", 0, Case::DestroySource, {0, 1, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto source = std::make_unique<CancellationTokenSource>();
        auto token = source->Token();
        std::vector<int> ran;
        // Sized up front because the callbacks capture the vector by reference and index into it
        // while Cancel runs.
        std::vector<CancellationRegistration> registrations(3);
        for (int i = 0; i < 3; ++i)
        {
            registrations[i] = token.Register(
                [&, i]
                {
                    // Recording comes before the action, so a callback that removes itself or its
                    // source is still counted.
                    ran.push_back(i);
                    if (i != c.Acting)
                    {
                        return;
                    }
                    switch (c.Action)
                    {
                    case Case::DisposeSelf:
                        registrations[i].Dispose();
                        break;
                    case Case::DisposeLater:
                        registrations[1].Dispose();
                        break;
                    case Case::DisposeEarlier:
                        registrations[0].Dispose();
                        break;
                    case Case::DisposeSource:
                        source->Dispose();
                        break;
                    case Case::DestroySource:
                        source.reset();
                        break;
                    }
                });
        }
        // The last case empties the unique_ptr while Cancel is still running on the object, so
        // source must not be dereferenced after this call.
        CancellationTokenSource* raw = source.get();
        raw->Cancel();
        EXPECT_EQ(ran, c.Expected);
        // The token keeps reporting the cancellation even when its source was disposed or
        // destroyed halfway through.
        EXPECT_TRUE(token.IsCancellationRequested());
        // Releases the handles while the token is still alive but the source may be gone; they
        // have to cope with that.
        registrations.clear();
    }
}

TEST(CancellationTokenTest, DisposedRegistrationDoesNotRunAndDisposedSourceNeverCancels)
{
    CancellationTokenSource source;
    int runs = 0;
    {
        // The handle dies at the end of this block, which unregisters the callback just as Dispose
        // would.
        auto registration = source.Token().Register([&] { ++runs; });
    }
    auto kept = source.Token().Register([&] { ++runs; });
    kept.Dispose();
    kept.Dispose();
    source.Cancel();
    EXPECT_EQ(runs, 0);

    CancellationTokenSource disposed;
    auto beforeDispose = disposed.Token().Register([&] { ++runs; });
    disposed.Dispose();
    // Cancel after Dispose is a silent no-op: it neither throws nor runs the callback registered
    // earlier.
    disposed.Cancel();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(disposed.Token().IsCancellationRequested());
    EXPECT_FALSE(disposed.Token().CanBeCanceled());
}

TEST(CancellationTokenSourceTest, LinkedSourceFollowsItsParentsButNotTheOtherWay)
{
    CancellationTokenSource first;
    CancellationTokenSource second;
    auto linked = CancellationTokenSource::CreateLinked(first.Token(), second.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    // One cancelled parent is enough; first stays untouched.
    second.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinked(parent.Token());
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());

    // second was cancelled above, so the new source is already cancelled when CreateLinked
    // returns.
    auto atOnce = CancellationTokenSource::CreateLinked(second.Token());
    EXPECT_TRUE(atOnce.IsCancellationRequested());

    CancellationTokenSource another;
    auto detached = CancellationTokenSource::CreateLinked(another.Token());
    // Disposing the linked source cuts its tie to the parent, so the later Cancel no longer
    // reaches it.
    detached.Dispose();
    another.Cancel();
    EXPECT_FALSE(detached.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, CancellingALinkedSourceRunsItsRegistrationsInsideTheParentsCancel)
{
    CancellationTokenSource parent;
    // Held in an optional so that the callback below can destroy the source from inside its own
    // cancellation.
    std::optional<CancellationTokenSource> child = CancellationTokenSource::CreateLinked(parent.Token());
    std::vector<std::string> order;
    // Registered after the link was made, so the parent reaches the child first and "child" comes
    // before "parent" in the list.
    auto onParent = parent.Token().Register([&] { order.push_back("parent"); });
    auto onChild = child->Token().Register(
        [&]
        {
            order.push_back("child");
            child.reset();
        });
    parent.Cancel();
    order.push_back("after");
    EXPECT_EQ(order, (std::vector<std::string>{"child", "parent", "after"}));
}

TEST(CancellationTokenSourceTest, CancelAfterCountsRealTimeAndALaterCallReplacesTheEarlier)
{
    AsyncTests::ManualFrames frames;
    CancellationTokenSource source;
    source.CancelAfter(1.0);
    // Replaces the 1.0 second limit. Two steps of 0.25 real seconds reach 0.5 and cancel the
    // source, while the old limit would still be pending.
    source.CancelAfter(0.5);
    // The first argument is scaled time and the second real time; scaled time stands still here,
    // so only the real clock can end the wait.
    frames.Step(0.0, 0.25);
    EXPECT_FALSE(source.IsCancellationRequested());
    frames.Step(0.0, 0.25);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(frames.Scheduler.PendingWaitCount(), 0u);

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.25);
    disposed.Dispose();
    // Goes well past the 0.25 limit, showing that Dispose withdrew the timer and did not merely
    // delay it.
    frames.Step(1.0, 1.0);
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_EQ(frames.Scheduler.PendingWaitCount(), 0u);
}

TEST(CancellationTokenSourceTest, CancelAfterWithoutAFrameSchedulerIsAnError)
{
    // No ManualFrames exists in this test, so there is no current scheduler to time the wait.
    CancellationTokenSource source;
    EXPECT_THROW(source.CancelAfter(1.0), std::logic_error);
}
} // namespace
