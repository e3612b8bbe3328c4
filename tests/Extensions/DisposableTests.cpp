/*
 * Checks the disposal helpers: single handles, collections of handles, event subscriptions and
 * pooled token sources. Most tests let handles write names to a log or raise a counter, so both
 * the order and the number of disposals can be compared. Collections and token wrappers draw on
 * shared pools, which is why those tests also watch the pool counters. Much of the attention goes
 * to re-entrant calls and to exceptions thrown halfway through a disposal.
 */
#include "Extensions/CancellationTokenExtensions.h"
#include "Extensions/Disposable.h"
#include "Extensions/DisposableCollection.h"
#include "Extensions/DisposableCollectionExtensions.h"
#include "Extensions/EngineEventExtensions.h"
#include "engine/Events/Event.h"
#include "runtime/Di/ListPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Extensions;
using Lifetime::IDisposable;

namespace
{
using Log = std::vector<std::string>;

// The log is held by reference and must outlive the handle; the name is copied.
std::unique_ptr<IDisposable> Logging(Log& log, std::string name)
{
    return Disposable::Create([&log, name] { log.push_back(name); });
}

// A created handle has no run-once guard: two calls to Dispose run the action twice. Code that
// needs a single run must guard it itself.
TEST(DisposableTests, CreateRunsItsActionOnEveryDisposeAndEmptyDoesNothing)
{
    int runs = 0;
    auto handle = Disposable::Create([&] { ++runs; });
    handle->Dispose();
    handle->Dispose();
    EXPECT_EQ(runs, 2);

    auto empty = Disposable::Empty();
    empty->Dispose();
    empty->Dispose();
    EmptyDisposable::Singleton().Dispose();
}

// Clear empties the collection but leaves it usable, while Dispose also closes it for good.
TEST(DisposableCollectionTests, ClearAndDisposeDisposeInInsertionOrder)
{
    Log log;
    DisposableCollection collection;
    collection.Add(Logging(log, "A"));
    collection.Add(Logging(log, "B"));
    collection.Clear();
    EXPECT_EQ(log, (Log{"A", "B"}));

    // Still open after Clear: later handles are kept, and Dispose disposes only those.
    collection.Add(Logging(log, "C"));
    collection.Add(Logging(log, "D"));
    collection.Dispose();
    EXPECT_EQ(log, (Log{"A", "B", "C", "D"}));
    EXPECT_TRUE(collection.IsDisposed());
}

// A handle that arrives after Dispose is disposed inside Add and not stored, so it cannot leak and
// the count stays 0.
TEST(DisposableCollectionTests, AfterDisposeItDisposesNewHandlesAtOnceAndIgnoresClearAndDispose)
{
    Log log;
    DisposableCollection collection;
    collection.Add(Logging(log, "A"));
    collection.Dispose();
    collection.Dispose();
    collection.Clear();
    EXPECT_EQ(log, (Log{"A"}));

    collection.Add(Logging(log, "late"));
    EXPECT_EQ(log, (Log{"A", "late"}));
    EXPECT_EQ(collection.Count(), 0u);
}

// Entries are not checked for duplicates. Together with the unguarded Disposable this gives two
// runs for one object.
TEST(DisposableCollectionTests, SameHandleAddedTwiceIsDisposedTwice)
{
    int runs = 0;
    // Added by reference, so the collection does not own it. It is declared first and therefore
    // outlives the collection.
    Disposable lent([&] { ++runs; });
    DisposableCollection collection;
    collection.Add(lent);
    collection.Add(lent);
    collection.Dispose();
    EXPECT_EQ(runs, 2);
}

// Entries are dropped only after a complete walk. A failure at B leaves A, B and C in place and
// the collection open, so a retry starts again from A and disposes it a second time.
TEST(DisposableCollectionTests, AHandleThatThrowsStopsTheWalkAndKeepsEveryEntry)
{
    Log log;
    bool fail = true;
    DisposableCollection collection;
    collection.Add(Logging(log, "A"));
    collection.Add(Disposable::Create(
        [&]
        {
            log.push_back("B");
            if (fail)
            {
                throw std::runtime_error("B failed");
            }
        }));
    collection.Add(Logging(log, "C"));

    EXPECT_THROW(collection.Dispose(), std::runtime_error);
    EXPECT_EQ(log, (Log{"A", "B"}));
    EXPECT_FALSE(collection.IsDisposed());
    EXPECT_EQ(collection.Count(), 3u);

    fail = false;
    collection.Clear();
    // The first two entries come from the failed Dispose, the last three from the Clear that
    // walked the whole list.
    EXPECT_EQ(log, (Log{"A", "B", "A", "B", "C"}));
    EXPECT_EQ(collection.Count(), 0u);
}

// A walk covers only the handles that were present when it began, and a nested Clear does not
// start a second walk. Otherwise "A" would be disposed again from within its own action.
TEST(DisposableCollectionTests, HandlesMayChangeTheirCollectionWhileItIsWalked)
{
    Log log;
    DisposableCollection collection;
    collection.Add(Disposable::Create(
        [&]
        {
            log.push_back("A");
            collection.Add(Logging(log, "added"));
            collection.Clear();
        }));
    collection.Add(Logging(log, "B"));

    collection.Clear();
    EXPECT_EQ(log, (Log{"A", "B"}));
    EXPECT_EQ(collection.Count(), 1u); // the handle added during the walk waits for the next Clear

    collection.Add(Disposable::Create(
        [&]
        {
            log.push_back("disposer");
            // Called in the middle of a walk, so closing is put off until that walk has ended.
            collection.Dispose();
        }));
    collection.Clear();
    // The Dispose asked for during the walk closes the collection once the walk is done.
    EXPECT_EQ(log, (Log{"A", "B", "added", "disposer"}));
    EXPECT_TRUE(collection.IsDisposed());
}

TEST(DisposableCollectionTests, EmptyCollectionsReuseThePooledList)
{
    auto& pool = Di::ListPool<DisposableCollection::Entry>::Instance();
    {
        // Makes sure that the pool has created at least one list before the total is read; the
        // total must then stay the same.
        DisposableCollection warm;
        warm.Dispose();
    }
    const auto total = pool.NumTotal();
    {
        DisposableCollection first;
        first.Clear();
        first.Dispose();
        // Can take over the list that the first collection gave back in Dispose, even though the
        // first object is still in scope.
        DisposableCollection second;
        EXPECT_EQ(pool.NumTotal(), total);
    }
    EXPECT_EQ(pool.NumActive(), 0u);
}

// Destruction works as a last Dispose, so handles are not lost when the owner forgets to call it.
TEST(DisposableCollectionTests, DestroyingAnOpenCollectionDisposesItsHandles)
{
    Log log;
    {
        DisposableCollection collection;
        collection.Add(Logging(log, "A"));
    }
    EXPECT_EQ(log, (Log{"A"}));
}

TEST(DisposableCollectionTests, AddToReturnsTheSameObjectAlsoWhenTheCollectionIsDisposed)
{
    int runs = 0;
    Disposable lent([&] { ++runs; });
    DisposableCollection collection;
    EXPECT_EQ(&DisposableCollectionExtensions::AddTo(lent, collection), &lent);
    collection.Dispose();
    EXPECT_EQ(runs, 1);
    // The collection is closed by now, so the handle is disposed during this call and the count
    // goes from 1 to 2. The returned reference is still the caller's own object.
    EXPECT_EQ(&DisposableCollectionExtensions::AddTo(lent, collection), &lent);
    EXPECT_EQ(runs, 2);
}

TEST(EngineEventExtensionsTests, DisposedSubscriptionNoLongerHearsTheEvent)
{
    Engine::Events::Event<int> event;
    std::vector<int> heard;
    auto subscription = EngineEventExtensions::Subscribe(event, [&](int value) { heard.push_back(value); });
    event.Invoke(1);
    subscription->Dispose();
    event.Invoke(2);
    // Unsubscribing twice is harmless.
    subscription->Dispose();
    event.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(TokenSourceTests, DisposeCancelsTheTokenOnceAndReturnsTheWrapper)
{
    auto& pool = CancellationTokenExtensions::Pool::Instance();
    // The pool is shared by the whole process, so the tests compare with this starting value and
    // not with zero.
    const auto activeBefore = pool.NumActive();
    Async::CancellationTokenSource parent;
    ITokenSource& source = CancellationTokenExtensions::LinkedDisposableSource(parent.Token());
    // Copied out before Dispose, because the wrapper goes back to the pool while the token must
    // still report its cancelled state.
    const Async::CancellationToken token = source.Token();
    int cancelled = 0;
    auto registration = token.Register([&] { ++cancelled; });
    EXPECT_EQ(pool.NumActive(), activeBefore + 1);

    source.Dispose();
    EXPECT_TRUE(token.IsCancellationRequested());
    // Cancellation runs from parent to child only.
    EXPECT_FALSE(parent.IsCancellationRequested());
    EXPECT_EQ(pool.NumActive(), activeBefore);
    // The second call must neither cancel again nor hand the wrapper back twice.
    source.Dispose();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(pool.NumActive(), activeBefore);

    // The wrapper is reused with a fresh source.
    ITokenSource& again = CancellationTokenExtensions::LinkedDisposableSource(parent.Token());
    // The same object now serves a new owner, so a reference kept after Dispose refers to somebody
    // else's source.
    EXPECT_EQ(&again, &source);
    EXPECT_FALSE(again.Token().IsCancellationRequested());
    parent.Cancel();
    EXPECT_TRUE(again.Token().IsCancellationRequested());
    again.Dispose();
}

// Dispose cancels, the callback calls Dispose again, and the outer call then carries on. Only one
// of the two may return the wrapper, or the pool count would be wrong.
TEST(TokenSourceTests, ACallbackThatDisposesTheWrapperWhileItCancelsReturnsItOnce)
{
    auto& pool = CancellationTokenExtensions::Pool::Instance();
    const auto activeBefore = pool.NumActive();
    ITokenSource& source = CancellationTokenExtensions::LinkedDisposableSource({});
    auto registration = source.Token().Register([&] { source.Dispose(); });
    EXPECT_NO_THROW(source.Dispose());
    EXPECT_EQ(pool.NumActive(), activeBefore);
}

TEST(TokenSourceTests, AThrowingCallbackReachesTheCallerAndTheWrapperStillGoesBack)
{
    auto& pool = CancellationTokenExtensions::Pool::Instance();
    const auto activeBefore = pool.NumActive();
    ITokenSource& source = CancellationTokenExtensions::LinkedDisposableSource({});
    bool laterRan = false;
    auto failing = source.Token().Register([] { throw std::runtime_error("callback"); });
    auto later = source.Token().Register([&] { laterRan = true; });
    // The exception surfaces only after the remaining callbacks have run and the wrapper is back
    // in the pool.
    EXPECT_THROW(source.Dispose(), std::runtime_error);
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(pool.NumActive(), activeBefore);
}
} // namespace
