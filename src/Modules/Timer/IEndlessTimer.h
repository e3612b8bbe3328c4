#pragma once

#include "Modules/Timer/ITimer.h"

// A stopwatch: not started (0) -> ticking (Start, or the first Resume) <-> paused (Pause / Resume).
// The value counts whole seconds rounded up; it freezes during a pause, and the pause's length is
// measured on the wall clock (UTC), so time spent suspended is not counted.

namespace Vantrel::Modules::Timer
{
class IEndlessTimer : public virtual ITimer
{
  public:
    virtual bool IsTicking() const = 0;
    // The first call starts the stopwatch; later calls do nothing.
    virtual void Start() = 0;
    // Stamps the pause's beginning unless already paused; also before the first start.
    virtual void Pause() = 0;
    // Starts a stopwatch that never started, or ends a pause; otherwise does nothing.
    virtual void Resume() = 0;
};
} // namespace Vantrel::Modules::Timer
