/*
 * Checks what happens when callbacks change or destroy their list while Invoke is walking it.
 * Removals count at once, additions from the next Invoke, and a running callback stays intact
 * until it returns.
 */
#include "runtime/Lifetime/CallbackList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Lifetime::CallbackList;
using Log = std::vector<std::string>;

TEST(CallbackList, ChangesMadeDuringAnInvocationApplyFromTheRightCall)
{
    CallbackList<int> list;
    Log log;
    // Set only after the first callback is added; captured by reference, it is read when that
    // callback runs.
    CallbackList<int>::Id second = 0;
    list.Add(
        [&](int value)
        {
            log.push_back("first " + std::to_string(value));
            if (value == 1)
            {
                EXPECT_TRUE(list.Remove(second));
                list.Add([&](int later) { log.push_back("added " + std::to_string(later)); });
            }
        });
    second = list.Add([&](int value) { log.push_back("second " + std::to_string(value)); });
    list.Invoke(1);
    list.Invoke(2);
    // Call 1 removes "second" before its turn and adds a callback that has to wait; call 2 runs
    // it.
    EXPECT_THAT(log, testing::ElementsAre("first 1", "first 2", "added 2"));
    EXPECT_FALSE(list.Remove(second)) << "already removed";
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackList, CallsTheCallbackItHoldsNotACopy)
{
    CallbackList<> list;
    std::vector<int> counts;
    // The counter lives inside the callback, so calling a fresh copy each time would give 1, 1.
    list.Add([&counts, count = 0]() mutable { counts.push_back(++count); });
    list.Invoke();
    list.Invoke();
    EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST(CallbackList, CallbackThatDisposesItsOwnHandleFinishesSafely)
{
    CallbackList<> list;
    Lifetime::Subscription self;
    std::string seen;
    self = list.Subscribe(
        [&self, &seen, text = std::string("captured text outlives the removal")]
        {
            self.Dispose();
            // Reads a capture after the removal, which would fail if Dispose destroyed the running
            // callback.
            seen = text;
        });
    list.Invoke();
    EXPECT_EQ(seen, "captured text outlives the removal");
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackList, CallbackMayDestroyTheList)
{
    auto list = std::make_unique<CallbackList<>>();
    int calls = 0;
    list->Add(
        [&]
        {
            ++calls;
            // Destroys the list inside its own Invoke, which must not touch it afterwards.
            list.reset();
        });
    list->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list, nullptr);
}
} // namespace
