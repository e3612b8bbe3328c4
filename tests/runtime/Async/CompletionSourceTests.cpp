/*
 * Checks that a completion source hands one outcome to every coroutine awaiting its task, and that
 * setting it resumes them before the setter returns. AwaitInto turns whatever a coroutine receives
 * into a line of text, so order and outcome can be compared as a list. The remaining tests cover
 * ownership: a source destroyed by the coroutine it is resuming, and copies that share one task.
 */
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Task.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Async;

namespace
{
// The task and name are taken by value so that they live in the coroutine frame across the
// suspension. The log is a plain pointer and must outlive the coroutine.
Task<> AwaitInto(Task<int> task, std::vector<std::string>* log, std::string name)
{
    try
    {
        int value = co_await task;
        log->push_back(name + "=" + std::to_string(value));
    }
    catch (const OperationCanceledError&)
    {
        log->push_back(name + " canceled");
    }
    catch (const std::runtime_error& e)
    {
        log->push_back(name + " " + e.what());
    }
}

TEST(CompletionSourceTest, ResumesEveryAwaiterInsideTheSetterInWaitingOrder)
{
    std::vector<std::string> log;
    CompletionSource<int> source;
    AwaitInto(source.GetTask(), &log, "first").Forget();
    AwaitInto(source.GetTask(), &log, "second").Forget();
    AwaitInto(source.GetTask(), &log, "third").Forget();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(source.TrySetResult(5));
    // Landing last in the list proves that the three awaiters ran inside TrySetResult and were not
    // queued for later.
    log.push_back("setter returned");
    EXPECT_EQ(log, (std::vector<std::string>{"first=5", "second=5", "third=5", "setter returned"}));
}

TEST(CompletionSourceTest, FirstOutcomeWinsAndLaterSettersReturnFalse)
{
    struct Case
    {
        const char* Name;
        void (*SetFirst)(CompletionSource<int>&);
        const char* Awaited;
    };
    const Case cases[] = {
        {"result", [](CompletionSource<int>& s) { EXPECT_TRUE(s.TrySetResult(1)); }, "w=1"},
        {"error",
         [](CompletionSource<int>& s)
         { EXPECT_TRUE(s.TrySetException(std::make_exception_ptr(std::runtime_error("bad")))); },
         "w bad"},
        {"canceled", [](CompletionSource<int>& s) { EXPECT_TRUE(s.TrySetCanceled()); }, "w canceled"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> log;
        CompletionSource<int> source;
        AwaitInto(source.GetTask(), &log, "w").Forget();
        c.SetFirst(source);
        EXPECT_TRUE(source.IsCompleted());
        EXPECT_FALSE(source.TrySetResult(2));
        EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
        EXPECT_FALSE(source.TrySetCanceled());
        // An await that begins after completion gets the same outcome at once, so the expected
        // text appears twice.
        AwaitInto(source.GetTask(), &log, "w").Forget();
        EXPECT_EQ(log, (std::vector<std::string>{c.Awaited, c.Awaited}));
    }
}

// Takes the address of the test's unique_ptr so that the resumed coroutine can destroy the source
// while TrySetResult is still on the stack.
Task<> DropSourceWhenResumed(Task<> task, std::unique_ptr<CompletionSource<>>* owner, bool* resumed)
{
    co_await task;
    owner->reset();
    *resumed = true;
}

TEST(CompletionSourceTest, AnAwaiterMayDestroyTheSourceThatResumesIt)
{
    auto owner = std::make_unique<CompletionSource<>>();
    bool firstResumed = false;
    bool secondResumed = false;
    DropSourceWhenResumed(owner->GetTask(), &owner, &firstResumed).Forget();
    // The first coroutine to resume destroys the source, yet this one must still be resumed. Its
    // own reset then acts on an already empty pointer, which is harmless.
    DropSourceWhenResumed(owner->GetTask(), &owner, &secondResumed).Forget();
    EXPECT_TRUE(owner->TrySetResult());
    EXPECT_TRUE(firstResumed);
    EXPECT_TRUE(secondResumed);
    EXPECT_EQ(owner, nullptr);
}

TEST(CompletionSourceTest, CopiesShareOneTaskAndKeepItAliveUntilTheLastIsDropped)
{
    std::vector<std::string> log;
    std::optional<CompletionSource<int>> copy;
    {
        CompletionSource<int> original;
        // The copy refers to the same task, so when original dies at the end of the block the
        // waiting coroutine stays alive and can still be completed with 3.
        copy = original;
        AwaitInto(original.GetTask(), &log, "w").Forget();
    }
    EXPECT_TRUE(copy->TrySetResult(3));
    EXPECT_EQ(log, (std::vector<std::string>{"w=3"}));
}
} // namespace
