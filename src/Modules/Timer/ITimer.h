#pragma once

#include "runtime/Async/ReactiveProperty.h"
#include "runtime/Lifetime/IDisposable.h"

#include <chrono>
#include <string>

// A named timer of the timer module. Its value is an observable span of whole seconds, set on every
// frame's update (also when unchanged); disposing the timer completes the value's streams.

namespace Vantrel::Modules::Timer
{
class ITimer : public virtual Lifetime::IDisposable
{
  public:
    virtual const std::string& Id() const = 0;
    virtual Async::ReadOnlyReactiveProperty<std::chrono::seconds> Time() const = 0;
};
} // namespace Vantrel::Modules::Timer
