/*
 * Streams the frame count by looping over a wait for the phase and a hand-over to the reader.
 */
#include "runtime/Async/AsyncStream.h"

#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/Waits.h"

namespace Async
{
namespace
{
Task<> EveryFrameProducer(FramePhase phase, StreamWriter<std::uint64_t>& writer, CancellationToken token)
{
    // Left only by an exception from an await, such as cancellation.
    while (true)
    {
        co_await Yield(phase, token);
        std::uint64_t frame = FrameScheduler::Current().FrameCount();
        co_await writer.YieldAsync(frame);
    }
}
} // namespace

AsyncStream<std::uint64_t> EveryFrame(FramePhase phase)
{
    // This plain lambda may capture: the coroutine keeps its own copy of phase in its parameters.
    return AsyncStream<std::uint64_t>([phase](StreamWriter<std::uint64_t>& writer, CancellationToken token)
                                      { return EveryFrameProducer(phase, writer, std::move(token)); });
}
} // namespace Async
