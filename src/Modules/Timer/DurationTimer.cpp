/*
 * Counts down by recomputing the remaining time from a fixed start on each Update, so skipped or
 * uneven frames add no drift.
 */
#include "Modules/Timer/DurationTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantrel::Modules::Timer
{
// Calculate reads _clock, _startTime and _duration, so the header must keep declaring them before
// _time. A zero duration shows 0 at once but is finished only after the first Update.
DurationTimer::DurationTimer(std::string id, std::chrono::duration<double> duration,
                             const Engine::Core::Time& clock)
    : _id(std::move(id)), _clock(clock), _startTime(clock.RealtimeSinceStartup()), _duration(duration),
      _time(Calculate(_startTime))
{
}

void DurationTimer::Update()
{
    _time.SetValue(Calculate(_clock.RealtimeSinceStartup()));
    _isFinished.SetValue(_time.Value() == std::chrono::seconds{0});
}

double DurationTimer::SecondsUntilChange() const
{
    if (IsDisposed() || _isFinished.Value())
    {
        return std::numeric_limits<double>::infinity();
    }
    // With 2.5 s left the value 3 drops after 2.5 - (3 - 1) = 0.5 s, so the result is 0.501; with
    // exactly 3 s left it is 1.001.
    const double remaining = _duration.count() - (_clock.RealtimeSinceStartup() - _startTime);
    if (remaining <= 0.0)
    {
        return 0.0;
    }
    // The value is the remaining time rounded up: it drops when the remainder reaches a whole second.
    return remaining - (std::ceil(remaining) - 1.0) + ChangeMargin;
}

void DurationTimer::Dispose()
{
    if (IsDisposed())
    {
        return;
    }
    // Marked before the properties are disposed, so a Dispose called again from one of their
    // observers returns early.
    SetDisposed();
    _time.Dispose();
    _isFinished.Dispose();
}

std::chrono::seconds DurationTimer::Calculate(double now) const
{
    const double remaining = std::max(0.0, _duration.count() - (now - _startTime));
    return std::chrono::seconds{static_cast<std::int64_t>(std::ceil(remaining))};
}
} // namespace Vantrel::Modules::Timer
