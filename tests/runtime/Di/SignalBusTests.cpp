/*
 * Checks how a signal gets from Fire to its subscribers, on a single bus and on the buses of a
 * container tree. A signal type has to be declared before it is fired or subscribed to, and a
 * container without a declaration of its own uses the one of an ancestor. Subscribe returns a
 * handle, and disposing it removes the callback. Later tests change subscriptions during a Fire,
 * throw from a subscriber and destroy the bus before the handle.
 */
#include "runtime/Di/DiContainer.h"
#include "runtime/Di/SignalBus.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Modules::Match
{
// Placed in nested namespaces because the error text is checked for the full, dotted name.
struct MovePerformedSignal
{
    int Move = 0;
};
} // namespace Vantrel::Modules::Match

namespace
{
using ::testing::HasSubstr;
using Vantrel::Modules::Match::MovePerformedSignal;

struct LocalSignal
{
};

TEST(SignalBusTests, UndeclaredSignalIsAnErrorNamingIt)
{
    Di::DiContainer root;
    auto& child = root.CreateSubContainer();
    child.DeclareSignal<MovePerformedSignal>(); // visible only below the child
    // Firing and subscribing are both tried on the root, which does not see the child's
    // declaration.
    const std::vector<std::function<void()>> actions = {
        [&] { root.GetSignalBus().Fire<MovePerformedSignal>(); },
        [&] { root.GetSignalBus().Subscribe<MovePerformedSignal>([] {}); },
    };
    for (const auto& action : actions)
    {
        try
        {
            action();
            // Records the failure without leaving the test, so the second action is still tried.
            ADD_FAILURE() << "no SignalError";
        }
        catch (const Di::SignalError& error)
        {
            EXPECT_THAT(error.what(), HasSubstr("Vantrel.Modules.Match.MovePerformedSignal"));
            EXPECT_THAT(error.what(), HasSubstr("not declared"));
        }
    }
    // A declared signal without subscribers can be fired; it just reaches nobody.
    EXPECT_NO_THROW(child.GetSignalBus().Fire<MovePerformedSignal>());
}

TEST(SignalBusTests, SignalDeclaredInAParentReachesSubscribersAcrossTheTree)
{
    struct Case
    {
        const char* Name;
        bool DeclareInChild; // the child's own declaration hides the parent's
        std::vector<std::string> FromRoot;
        std::vector<std::string> FromChild;
    };
    // With one declaration in the root, all three containers share a channel, whichever bus fires.
    // A second declaration in the child splits it: the grandchild finds the child's first, and the
    // root is left alone with its own.
    const std::vector<Case> cases = {
        {"declared in the root", false, {"root", "child", "grandchild"}, {"root", "child", "grandchild"}},
        {"declared in both", true, {"root"}, {"child", "grandchild"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Di::DiContainer root;
        auto& child = root.CreateSubContainer();
        auto& grandChild = child.CreateSubContainer();
        root.DeclareSignal(Di::TypeId::Of<MovePerformedSignal>());
        if (c.DeclareInChild)
        {
            child.DeclareSignal<MovePerformedSignal>();
        }
        std::vector<std::string> received;
        // Declared after received, so the handles are destroyed before the list their callbacks
        // write to.
        std::vector<Lifetime::Subscription> subscriptions;
        // A wrong payload is logged as "root?" and fails the comparison. The other two callbacks
        // take no argument, which Subscribe also accepts.
        subscriptions.push_back(root.GetSignalBus().Subscribe<MovePerformedSignal>(
            [&](const MovePerformedSignal& s)
            { received.push_back("root" + std::string(s.Move == 5 ? "" : "?")); }));
        subscriptions.push_back(
            child.GetSignalBus().Subscribe<MovePerformedSignal>([&] { received.push_back("child"); }));
        subscriptions.push_back(grandChild.GetSignalBus().Subscribe<MovePerformedSignal>(
            [&] { received.push_back("grandchild"); }));

        root.GetSignalBus().Fire(MovePerformedSignal{5});
        EXPECT_EQ(received, c.FromRoot);
        received.clear();
        grandChild.GetSignalBus().Fire(MovePerformedSignal{5});
        EXPECT_EQ(received, c.FromChild);
    }
}

TEST(SignalBusTests, DisposingTheSubscriptionUnsubscribes)
{
    Di::SignalBus bus;
    bus.Declare<LocalSignal>();
    int calls = 0;
    auto subscription = bus.Subscribe<LocalSignal>([&] { ++calls; });
    bus.Fire<LocalSignal>();
    subscription.Dispose();
    // Disposing twice is allowed; the second call does nothing.
    subscription.Dispose();
    bus.Fire<LocalSignal>();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.SubscriberCount(Di::TypeId::Of<LocalSignal>()), 0u);
}

TEST(SignalBusTests, SubscribingAndUnsubscribingDuringAFireIsSafe)
{
    Di::SignalBus bus;
    bus.Declare<LocalSignal>();
    std::vector<std::string> calls;
    // The handles are declared ahead of the callbacks because the first callback captures them by
    // reference and uses them when it runs.
    Lifetime::Subscription first;
    Lifetime::Subscription second;
    Lifetime::Subscription third;
    std::vector<Lifetime::Subscription> added;
    first = bus.Subscribe<LocalSignal>(
        [&]
        {
            calls.push_back("first");
            first.Dispose(); // itself
            // Removal counts at once, even for a callback whose turn in the running Fire is still
            // to come, so "third" is never logged.
            third.Dispose(); // another, not yet called
            // Many subscriptions, so the list grows while it is walked.
            for (int i = 0; i < 32; ++i)
            {
                added.push_back(bus.Subscribe<LocalSignal>([&] { calls.push_back("added"); }));
            }
        });
    second = bus.Subscribe<LocalSignal>([&] { calls.push_back("second"); });
    third = bus.Subscribe<LocalSignal>([&] { calls.push_back("third"); });

    bus.Fire<LocalSignal>();
    // None of the 32 new callbacks runs yet: additions wait for the next Fire.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    bus.Fire<LocalSignal>();
    // The second callback plus the 32 added ones. The first has removed itself, so no more are
    // added, and the older subscription is still called before the newer ones.
    EXPECT_EQ(calls.size(), 33u);
    EXPECT_EQ(calls.front(), "second");
    EXPECT_EQ(bus.SubscriberCount(Di::TypeId::Of<LocalSignal>()), 33u);
}

TEST(SignalBusTests, SubscriberErrorReachesTheCallerAndTheBusStaysUsable)
{
    Di::SignalBus bus;
    bus.Declare<LocalSignal>();
    bool fail = true;
    int after = 0;
    auto failing = bus.Subscribe<LocalSignal>(
        [&]
        {
            if (fail)
            {
                throw std::runtime_error("subscriber failed");
            }
        });
    auto unsubscribed = bus.Subscribe<LocalSignal>([&] { ++after; });
    auto later = bus.Subscribe<LocalSignal>([&] { ++after; });
    failing = Lifetime::Subscription(); // disposes the old handle
    fail = false;
    bus.Fire<LocalSignal>();
    EXPECT_EQ(after, 2);

    auto thrower = bus.Subscribe<LocalSignal>([] { throw std::runtime_error("boom"); });
    // The exception passes through Fire to the code that fired the signal.
    EXPECT_THROW(bus.Fire<LocalSignal>(), std::runtime_error);
    thrower.Dispose();
    unsubscribed.Dispose();
    // Callbacks subscribed before the thrower may have counted during the failed Fire, so the
    // counter starts afresh.
    after = 0;
    bus.Fire<LocalSignal>();
    // Of the four subscriptions only one is left, and it is still called after the earlier
    // exception.
    EXPECT_EQ(after, 1);
}

// The container and its bus are gone when the inner scope ends, so Dispose must cope without
// reaching into the bus.
TEST(SignalBusTests, SubscriptionMayOutliveItsBus)
{
    Lifetime::Subscription subscription;
    {
        Di::DiContainer root;
        root.DeclareSignal<LocalSignal>();
        subscription = root.GetSignalBus().Subscribe<LocalSignal>([] {});
    }
    EXPECT_NO_THROW(subscription.Dispose());
}

TEST(SignalBusTests, LateDisposeDropsEverySubscription)
{
    Di::DiContainer root;
    root.DeclareSignal<LocalSignal>();
    int calls = 0;
    auto subscription = root.GetSignalBus().Subscribe<LocalSignal>([&] { ++calls; });
    root.GetSignalBus().LateDispose();
    // LateDispose drops the callbacks but not the declaration, so this Fire finds no subscriber
    // and does not throw.
    root.GetSignalBus().Fire<LocalSignal>();
    EXPECT_EQ(calls, 0);
    // A handle whose callback the bus has already dropped can still be disposed.
    subscription.Dispose();
}
} // namespace
