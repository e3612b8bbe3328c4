#pragma once

#include "Modules/Timer/ITimer.h"

// The base of the module's timers: Update is called once per frame by the module's tick.

namespace Vantrel::Modules::Timer
{
class Timer : public virtual ITimer
{
  public:
    virtual void Update() = 0;
    bool IsDisposed() const noexcept { return _isDisposed; }

  protected:
    void SetDisposed() noexcept { _isDisposed = true; }

  private:
    bool _isDisposed = false;
};
} // namespace Vantrel::Modules::Timer
