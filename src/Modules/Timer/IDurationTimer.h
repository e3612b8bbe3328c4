#pragma once

#include "runtime/Async/ReactiveProperty.h"
#include "runtime/Lifetime/IDisposable.h"

// A count-down: IsFinished turns true on the update that brings its value to zero; the module's
// tick removes it in that same frame.

namespace Vantrel::Modules::Timer
{
class IDurationTimer : public virtual Lifetime::IDisposable
{
  public:
    virtual Async::ReadOnlyReactiveProperty<bool> IsFinished() const = 0;
};
} // namespace Vantrel::Modules::Timer
