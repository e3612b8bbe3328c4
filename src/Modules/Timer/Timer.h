#pragma once

#include "Modules/Timer/ITimer.h"

// The base of the module's timers: Update is called once per frame by the module's tick.
// SecondsUntilChange says how many seconds of real time after the clock's now its value next
// changes (the next whole second of a running stopwatch, the next second or the end of a
// count-down), a millisecond past the moment itself, so that the frame woken then sees the new
// value; infinity while it cannot change (a stopwatch paused or not started).

namespace Vantrel::Modules::Timer
{
class Timer : public virtual ITimer
{
  public:
    virtual void Update() = 0;
    virtual double SecondsUntilChange() const = 0;

    static constexpr double ChangeMargin = 0.001;
    bool IsDisposed() const noexcept { return _isDisposed; }

  protected:
    void SetDisposed() noexcept { _isDisposed = true; }

  private:
    bool _isDisposed = false;
};
} // namespace Vantrel::Modules::Timer
