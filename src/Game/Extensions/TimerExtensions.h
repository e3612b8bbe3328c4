#pragma once

#include "Modules/Timer/ITimer.h"
#include "runtime/Async/AsyncStream.h"

#include <chrono>
#include <memory>

// Streams of a timer's value for clocks and periodic work:
//   Seconds(timer): the current value first, then every value set afterwards whose whole seconds
//     this stream has not yielded before (a value lasting many frames is yielded once); it ends
//     when the timer is disposed.
//   EveryXSeconds(timer, period): the values of Seconds that are whole multiples of period, 0
//     included (0, 10, 20, ... for a period of 10).
// Each reader runs on the frames that update the timer (the timer module's tick); main thread only.

namespace Vantrel::Game::Extensions
{
class TimerExtensions final
{
  public:
    TimerExtensions() = delete;

    static Async::AsyncStream<std::chrono::seconds> Seconds(std::shared_ptr<Modules::Timer::ITimer> timer);
    static Async::AsyncStream<std::chrono::seconds> EveryXSeconds(
        std::shared_ptr<Modules::Timer::ITimer> timer, int period);
};
} // namespace Vantrel::Game::Extensions
