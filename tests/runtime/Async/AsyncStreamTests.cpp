/*
 * Exercises pull-based streams, channels and reactive properties through what a reader sees: the
 * values, their order and the way the sequence ends. Most stream tests send a producer coroutine
 * through Collect, which stores the values and a word for the ending, while ProducerLog and
 * LiveCounter show whether the producer ran, was cancelled and was freed. Without a frame wait
 * everything runs inside the calling statement, so results are checked straight after it. Tests
 * that do wait for frames create ManualFrames first and step it by hand.
 */
#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/Channel.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/ReactiveProperty.h"
#include "runtime/Async/Waits.h"
#include "runtime/Async/support/AsyncTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Async;
using AsyncTests::LiveCounter;
using AsyncTests::ManualFrames;

namespace
{
// Shared by pointer with the producers, so it must outlive them. Live returns to 0 once no
// producer frame holds a counter, whichever way the producer ended.
struct ProducerLog
{
    int Starts = 0;
    int Live = 0;
    bool SawCancellation = false;
};

// The values are taken by value so that the coroutine frame owns them across suspensions. The
// token goes unused: cancellation reaches the producer as an exception out of YieldAsync.
Task<> YieldValues(std::vector<int> values, ProducerLog* log, StreamWriter<int>& writer, CancellationToken)
{
    ++log->Starts;
    LiveCounter counter(log->Live);
    try
    {
        for (int value : values)
        {
            co_await writer.YieldAsync(value);
        }
    }
    catch (const OperationCanceledError&)
    {
        log->SawCancellation = true;
        // Rethrown so that the producer's task ends as cancelled and not as if it had run to its
        // end.
        throw;
    }
}

AsyncStream<int> Values(std::vector<int> values, ProducerLog* log)
{
    // The closure keeps the values and passes on a copy for each run, so a second reader starts
    // again from the first value. The log pointer is shared by the runs.
    return AsyncStream<int>([values, log](StreamWriter<int>& writer, CancellationToken token)
                            { return YieldValues(values, log, writer, std::move(token)); });
}

// Reads a whole stream into `out`, then records how it ended.
Task<> Collect(AsyncStream<int> stream, std::vector<int>* out, std::string* end)
{
    auto reader = stream.GetReader();
    try
    {
        // While the reader waits for a next element, `end` stays as the caller left it; tests use
        // an empty string there as the sign that the stream is still open.
        while (co_await reader.MoveNext())
        {
            out->push_back(reader.Current());
        }
        *end = "ended";
    }
    catch (const OperationCanceledError&)
    {
        *end = "canceled";
    }
    catch (const std::exception& e)
    {
        *end = e.what();
    }
    // C++ forbids co_await inside a catch handler, so the disposal stands after the try block,
    // where the normal end and both handlers meet.
    co_await reader.DisposeAsync();
}

TEST(AsyncStreamTest, EachReaderRunsTheProducerAnew)
{
    ProducerLog log;
    auto stream = Values({1, 2, 3}, &log);
    std::vector<int> first;
    std::vector<int> second;
    std::string end;
    Collect(stream, &first, &end).Forget();
    Collect(stream, &second, &end).Forget();
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(second, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(end, "ended");
    // Two readers of one stream object mean two starts; a shared producer would have counted one
    // and left the second list short.
    EXPECT_EQ(log.Starts, 2);
    EXPECT_EQ(log.Live, 0);
}

TEST(AsyncStreamTest, OperatorsFilterMapAndDropConsecutiveDuplicates)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Input;
        std::function<AsyncStream<int>(AsyncStream<int>)> Apply;
        std::vector<int> Expected;
    };
    // Distinct compares neighbours, not the whole history: in 1, 1, 2, 2, 1, 3, 3 the later 1
    // follows a 2 and stays, giving 1, 2, 1, 3.
    const Case cases[] = {
        {"where",
         {1, 2, 3, 4},
         [](AsyncStream<int> s) { return s.Where([](const int& v) { return v % 2 == 0; }); },
         {2, 4}},
        {"select",
         {1, 2},
         [](AsyncStream<int> s) { return s.Select([](const int& v) { return v * 10; }); },
         {10, 20}},
        {"distinct", {1, 1, 2, 2, 1, 3, 3}, [](AsyncStream<int> s) { return s.Distinct(); }, {1, 2, 1, 3}},
        {"chained",
         {1, 1, 2, 3, 3, 4},
         [](AsyncStream<int> s) {
             // The input 1, 1, 2, 3, 3, 4 becomes 1, 2, 3, 4, then 2, 3, 4, then -2, -3, -4.
             return s.Distinct()
                 .Where([](const int& v) { return v > 1; })
                 .Select([](const int& v) { return -v; });
         },
         {-2, -3, -4}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ProducerLog log;
        std::vector<int> out;
        std::string end;
        Collect(c.Apply(Values(c.Input, &log)), &out, &end).Forget();
        EXPECT_EQ(out, c.Expected);
        EXPECT_EQ(end, "ended");
        EXPECT_EQ(log.Live, 0);
    }
}

// The throw is reached when the reader asks for a second element, so the 1 is already delivered
// and the error comes out of the second MoveNext.
Task<> FailAfterOne(StreamWriter<int>& writer, CancellationToken)
{
    co_await writer.YieldAsync(1);
    throw std::runtime_error("producer failed");
}

TEST(AsyncStreamTest, ProducerErrorFailsThePendingMoveNext)
{
    std::vector<int> out;
    std::string end;
    Collect(AsyncStream<int>(FailAfterOne), &out, &end).Forget();
    EXPECT_EQ(out, (std::vector<int>{1}));
    EXPECT_EQ(end, "producer failed");
}

TEST(AsyncStreamTest, FirstTakesOneElementAndStopsTheProducer)
{
    ProducerLog log;
    // The producer is suspended at its yield of 7 when First has what it needs. Stopping it there
    // throws the cancellation into that yield, so the 8 is not produced and the frame is freed.
    auto first = Values({7, 8}, &log).First();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), 7);
    EXPECT_TRUE(log.SawCancellation);
    EXPECT_EQ(log.Live, 0);

    ProducerLog emptyLog;
    EXPECT_THROW(Values({}, &emptyLog).First().GetResult(), EmptyStreamError);

    // An already cancelled token takes precedence over emptiness: the same empty stream now gives
    // a cancelled task and not EmptyStreamError.
    CancellationTokenSource canceled;
    canceled.Cancel();
    EXPECT_TRUE(Values({}, &emptyLog).First(canceled.Token()).IsCanceled());
}

TEST(AsyncStreamTest, EveryFrameYieldsTheFrameCountAndEndsCancelledWithItsToken)
{
    ManualFrames frames;
    CancellationTokenSource source;
    auto reader = EveryFrame().GetReader(source.Token());
    std::vector<std::uint64_t> seen;
    for (int i = 0; i < 3; ++i)
    {
        // The move is requested before the step, so it is waiting when the frame runs and that one
        // step completes it.
        auto next = reader.MoveNext();
        frames.Step(0.1);
        ASSERT_TRUE(next.IsCompletedSuccessfully());
        seen.push_back(reader.Current());
    }
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2, 3}));
    // No step follows: the cancellation alone has to end the waiting move.
    auto pending = reader.MoveNext();
    source.Cancel();
    EXPECT_TRUE(pending.IsCanceled());
}

TEST(AsyncStreamTest, ReadersStillWaitingAtSchedulerShutdownAreFreed)
{
    // Declared outside the block because the counter in the coroutine frame still writes to it
    // while the scheduler is being torn down.
    int live = 0;
    {
        ManualFrames frames;
        // The lambda captures nothing and gets its data as parameters, which are copied into the
        // coroutine frame. Captures would stay in the closure, which is destroyed before `frames`
        // while the coroutine is still suspended.
        auto reading = [](AsyncStream<std::uint64_t> stream, int* counterLive) -> Task<>
        {
            LiveCounter counter(*counterLive);
            auto reader = stream.GetReader();
            while (co_await reader.MoveNext())
            {
            }
        };
        reading(EveryFrame(FramePhase::LateUpdate), &live).Forget();
        frames.Step(0.1);
        // The endless stream leaves the reader suspended here, so the drop to 0 after the block
        // comes from destroying its frame, not from its loop ending.
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

TEST(ChannelTest, ReaderDrainsWhatWasWrittenThenEnds)
{
    Channel<int> channel;
    EXPECT_TRUE(channel.TryWrite(1));
    EXPECT_TRUE(channel.TryWrite(2));
    std::vector<int> out;
    std::string end;
    // The two queued values are read at once, then the reader waits, since an empty channel that
    // is not completed may still get more.
    Collect(channel.ReadAll(), &out, &end).Forget();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    EXPECT_TRUE(end.empty());
    // The write resumes the waiting reader inside the call, so the 3 is in `out` on the next line.
    EXPECT_TRUE(channel.TryWrite(3));
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    channel.Complete();
    EXPECT_EQ(end, "ended");
    EXPECT_FALSE(channel.TryWrite(4));
    EXPECT_FALSE(channel.TryRead());
}

TEST(ChannelTest, CompletedChannelStillHandsOutWhatIsQueued)
{
    Channel<int> channel;
    channel.TryWrite(5);
    channel.Complete();
    // The queued 5 goes to the first read; the empty optional of the second is how a finished
    // channel reports its end.
    auto first = channel.ReadAsync();
    auto second = channel.ReadAsync();
    EXPECT_EQ(first.GetResult(), std::optional<int>(5));
    EXPECT_EQ(second.GetResult(), std::nullopt);
}

TEST(ChannelTest, PendingReadEndsCancelledWithItsTokenAndOnlyOneMayWait)
{
    Channel<int> channel;
    CancellationTokenSource source;
    auto read = channel.ReadAsync(source.Token());
    // The second read fails without disturbing the first, which is still pending and can be
    // cancelled below.
    EXPECT_THROW(channel.ReadAsync().GetResult(), std::logic_error);
    source.Cancel();
    EXPECT_TRUE(read.IsCanceled());
    // The cancelled read must have given up its place: the 6 goes to the next read and is not lost
    // to it.
    channel.TryWrite(6);
    EXPECT_EQ(channel.ReadAsync().GetResult(), std::optional<int>(6));
}

// Setting 2 twice notifies twice, so a subscriber cannot take a call to mean that the value
// differs. Subscribing itself does not call back with the initial 1.
TEST(ReactivePropertyTest, NotifiesOnEverySetEvenOfAnEqualValue)
{
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    auto subscription = property.Subscribe([&](const int& v) { seen.push_back(v); });
    property.SetValue(2);
    property.SetValue(2);
    subscription.Dispose();
    property.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    EXPECT_EQ(property.AsReadOnly().Value(), 3);
}

TEST(ReactivePropertyTest, SubscribersMayUnsubscribeThemselvesOrOthersAndSubscribeDuringANotification)
{
    ReactiveProperty<int> property(0);
    std::vector<std::string> calls;
    // The handles are declared ahead of the callbacks because the first callback uses them by
    // reference.
    Lifetime::Subscription a;
    Lifetime::Subscription b;
    Lifetime::Subscription c;
    Lifetime::Subscription late;
    a = property.Subscribe(
        [&](const int&)
        {
            calls.push_back("a");
            // The callback goes on using its captures after this, so it must stay alive until it
            // returns although its subscription is gone.
            a.Dispose();
            c.Dispose();
            late = property.Subscribe([&](const int&) { calls.push_back("late"); });
        });
    b = property.Subscribe([&](const int&) { calls.push_back("b"); });
    c = property.Subscribe([&](const int&) { calls.push_back("c"); });
    // In the first round "a" removes "c" before its turn, and "late", added meanwhile, has to
    // wait. The second round therefore calls "b" and then "late".
    property.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    property.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "late"}));
}

TEST(ReactivePropertyTest, ThrowingSubscriberDoesNotStopTheOthers)
{
    ReactiveProperty<int> property(0);
    int reached = 0;
    // Subscribed first, so the other one is reached only if SetValue carries on past the exception
    // and rethrows it afterwards.
    auto bad = property.Subscribe([](const int&) { throw std::runtime_error("subscriber failed"); });
    auto good = property.Subscribe([&](const int&) { ++reached; });
    EXPECT_THROW(property.SetValue(1), std::runtime_error);
    EXPECT_EQ(reached, 1);
}

TEST(ReactivePropertyTest, StreamYieldsTheCurrentValueThenEveryLaterOneAndEndsOnDispose)
{
    // The optional lets the test end the property's life while the stream and its reader live on.
    std::optional<ReactiveProperty<int>> property(std::in_place, 5);
    std::vector<int> out;
    std::string end;
    auto stream = property->AsReadOnly().ToStream();
    Collect(stream, &out, &end).Forget();
    property->SetValue(5);
    property->SetValue(6);
    // The first 5 is the value at the time of reading, the second comes from setting an equal
    // value.
    EXPECT_EQ(out, (std::vector<int>{5, 5, 6}));
    property.reset();
    EXPECT_EQ(end, "ended");

    std::vector<int> afterDispose;
    std::string endAfterDispose;
    // The stream outlives its property: a new reader still gets the last value, 6, and then the
    // end.
    Collect(stream, &afterDispose, &endAfterDispose).Forget();
    EXPECT_EQ(afterDispose, (std::vector<int>{6}));
    EXPECT_EQ(endAfterDispose, "ended");
}
} // namespace
