#include "Modules/Timer/DurationTimer.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Modules::Timer
{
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

void DurationTimer::Dispose()
{
    if (IsDisposed())
    {
        return;
    }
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
