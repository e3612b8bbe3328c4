/*
 * Checks a queue whose published values are read as an asynchronous stream. Drain runs as a
 * coroutine without a scheduler: it takes what is queued, waits while nothing is there and is
 * resumed inside Publish or Dispose. Dispose closes the queue to new values but lets the reader
 * take those already in it before the stream ends.
 */
#include "Game/AsyncQueue.h"
#include "runtime/Async/Task.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vantrel::Game
{
namespace
{
// Reads the queue to its end, recording each value as it arrives.
Async::Task<> Drain(Async::AsyncStream<int> stream, std::vector<int>* seen, bool* ended)
{
    // The stream is a by-value parameter, so the coroutine keeps its own across waits; seen and
    // ended are pointers and must outlive the reading.
    auto reader = stream.GetReader();
    while (co_await reader.MoveNext())
    {
        seen->push_back(reader.Current());
    }
    *ended = true;
}

TEST(AsyncQueueTests, TheReaderGetsEveryValueInOrderAndWaitsWhileTheQueueIsEmpty)
{
    AsyncQueue<int> queue;
    queue.Publish(1);
    queue.Publish(2);
    std::vector<int> seen;
    bool ended = false;
    Async::Task<> reading = Drain(queue.Subscribe(), &seen, &ended);

    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(reading.IsCompleted()) << "an empty queue keeps its reader waiting";
    queue.Publish(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3})) << "a publish resumes the waiting reader at once";
    EXPECT_FALSE(ended);
    queue.Dispose();
    EXPECT_TRUE(ended);
}

TEST(AsyncQueueTests, DisposeDeliversWhatWasQueuedThenEndsTheStreamAndDropsLaterValues)
{
    AsyncQueue<int> queue;
    queue.Publish(1);
    queue.Publish(2);
    queue.Dispose();
    queue.Publish(3);
    std::vector<int> seen;
    bool ended = false;
    Async::Task<> reading = Drain(queue.Subscribe(), &seen, &ended);

    EXPECT_TRUE(queue.IsDisposed());
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(reading.IsCompleted());
}

TEST(AsyncQueueTests, TheStreamStillReadsTheQueuedValuesAfterTheQueueObjectIsGone)
{
    auto queue = std::make_unique<AsyncQueue<int>>();
    Async::AsyncStream<int> stream = queue->Subscribe();
    queue->Publish(5);
    queue->Dispose();
    // The stream must hold the queued 5 and the end mark without help from the queue object.
    queue.reset();

    std::vector<int> seen;
    bool ended = false;
    Async::Task<> reading = Drain(stream, &seen, &ended);
    EXPECT_EQ(seen, (std::vector<int>{5}));
    EXPECT_TRUE(ended);
}
} // namespace
} // namespace Vantrel::Game
