/*
 * Turns a timer's reactive time property into a stream of distinct whole seconds, and filters that
 * stream for periodic work. SecondsProducer does the reading, and its set of seen values belongs
 * to one run of it.
 */
#include "Game/Extensions/TimerExtensions.h"

#include <cmath>
#include <unordered_set>

namespace Vantrel::Game::Extensions
{
namespace
{
using WholeSeconds = std::chrono::seconds;

Async::Task<> SecondsProducer(Async::ReadOnlyReactiveProperty<WholeSeconds> time,
                              Async::StreamWriter<WholeSeconds>& writer, Async::CancellationToken token)
{
    auto reader = time.ToStream().GetReader(token);
    // Keeps every value of the run, not just the last, so a clock that is set back repeats
    // nothing: 1, 2, 1, 3 yields 1, 2, 3.
    std::unordered_set<WholeSeconds::rep> seen;
    while (true)
    {
        bool hasNext = co_await reader.MoveNext();
        if (!hasNext)
        {
            break;
        }
        const WholeSeconds value = reader.Current();
        if (seen.insert(value.count()).second)
        {
            co_await writer.YieldAsync(value);
        }
    }
    co_await reader.DisposeAsync();
}
} // namespace

Async::AsyncStream<std::chrono::seconds> TimerExtensions::Seconds(
    std::shared_ptr<Modules::Timer::ITimer> timer)
{
    // The stream holds the value, not the timer: a finished timer can be freed while read.
    Async::ReadOnlyReactiveProperty<WholeSeconds> time = timer->Time();
    return Async::AsyncStream<WholeSeconds>(
        [time](Async::StreamWriter<WholeSeconds>& writer, Async::CancellationToken token)
        { return SecondsProducer(time, writer, std::move(token)); });
}

Async::AsyncStream<std::chrono::seconds> TimerExtensions::EveryXSeconds(
    std::shared_ptr<Modules::Timer::ITimer> timer, int period)
{
    // With period 10, 20 passes and 25 leaves 5. A period of 0 makes fmod return NaN, which never
    // equals 0, so nothing is yielded, where an integer remainder would be undefined.
    return Seconds(std::move(timer))
        .Where([period](const WholeSeconds& value)
               { return std::fmod(static_cast<double>(value.count()), static_cast<double>(period)) == 0.0; });
}
} // namespace Vantrel::Game::Extensions
