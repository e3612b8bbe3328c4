/*
 * Paces the loop by a running schedule of start times, so the time a frame takes comes out of the
 * wait after it.
 */
#include "engine/backends/sdl/SdlFrameLoop.h"

#include "engine/Core/Loop.h"
#include "engine/backends/sdl/SdlEventPump.h"

#include <chrono>

namespace Engine::Backends::Sdl
{
void RunFrameLoop(Core::Loop& loop, SdlEventPump& pump, const std::function<bool()>& keepRunning)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    while (!loop.IsQuitRequested() && keepRunning())
    {
        loop.RunFrame();
        if (loop.TargetFrameRate() <= 0)
            continue;
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / loop.TargetFrameRate()));
        next += period;
        const Clock::time_point now = Clock::now();
        // With a 20 ms period, a start 25 ms overdue is reset to now, and one 10 ms overdue is
        // kept and caught up.
        if (next + period < now)
            next = now;
        pump.WaitFor(std::chrono::duration<double>(next - now).count());
    }
}
} // namespace Engine::Backends::Sdl
