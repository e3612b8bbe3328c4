/*
 * Derives elapsed time from a start stamp instead of summing frames. Ending a pause moves that
 * stamp forward by the pause's length, while Update leaves the value alone unless the stopwatch is
 * ticking.
 */
#include "Modules/Timer/EndlessTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantrel::Modules::Timer
{
void EndlessTimer::Start()
{
    if (_isStarted)
    {
        return;
    }
    _isStarted = true;
    _startTime = _clock.RealtimeSinceStartup();
}

void EndlessTimer::Pause()
{
    if (_isPaused)
    {
        return;
    }
    _pauseStamp = _clock.UtcNow();
    _isPaused = true;
}

void EndlessTimer::Resume()
{
    if (!_isStarted)
    {
        _isStarted = true;
        _startTime = _clock.RealtimeSinceStartup();
        _isPaused = false;
        return;
    }
    if (_isPaused)
    {
        // Started at 10 and paused at 14 for 60 s, the start becomes 70, so at 74 the elapsed time
        // is still 4.
        _startTime += std::chrono::duration<double>(_clock.UtcNow() - _pauseStamp).count();
        _isPaused = false;
    }
}

void EndlessTimer::Update()
{
    if (_isStarted && !_isPaused)
    {
        _time.SetValue(Calculate(_clock.RealtimeSinceStartup()));
    }
}

double EndlessTimer::SecondsUntilChange() const
{
    if (!IsTicking() || IsDisposed())
    {
        return std::numeric_limits<double>::infinity();
    }
    // The value is the elapsed time rounded up: it moves on just after each whole second.
    const double elapsed = _clock.RealtimeSinceStartup() - _startTime;
    // At 2.3 s elapsed this gives 3 - 2.3 + 0.001 = 0.701. If the start lies 1.5 s ahead, the max
    // holds the target at 0 and the result is 1.501.
    return std::max(0.0, std::ceil(elapsed)) - elapsed + ChangeMargin;
}

void EndlessTimer::Dispose()
{
    if (IsDisposed())
    {
        return;
    }
    SetDisposed();
    _time.Dispose();
}

std::chrono::seconds EndlessTimer::Calculate(double now) const
{
    // Elapsed time is negative when the wall clock jumped forward during a pause; the value then
    // stays 0 until real time passes the shifted start.
    const double elapsed = std::ceil(now - _startTime);
    return std::chrono::seconds{elapsed > 0.0 ? static_cast<std::int64_t>(elapsed) : 0};
}
} // namespace Vantrel::Modules::Timer
