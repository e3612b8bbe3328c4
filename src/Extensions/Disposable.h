#pragma once

#include "Extensions/EmptyDisposable.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>
#include <utility>

// A handle that runs an action when disposed: the undo step of a subscription, a back-key request,
// a raised layer. The action runs on every Dispose call, so the actions given to it must be safe to
// run again (a removal that finds nothing left to remove). An error thrown by the action reaches
// the caller of Dispose.

namespace Extensions
{
class Disposable final : public Lifetime::IDisposable
{
  public:
    explicit Disposable(std::function<void()> action) : _action(std::move(action)) {}

    static std::unique_ptr<Lifetime::IDisposable> Create(std::function<void()> action)
    {
        return std::make_unique<Disposable>(std::move(action));
    }

    // An owned handle that does nothing, for operations that have nothing to undo.
    static std::unique_ptr<Lifetime::IDisposable> Empty() { return std::make_unique<EmptyDisposable>(); }

    void Dispose() override { _action(); }

  private:
    const std::function<void()> _action;
};
} // namespace Extensions
