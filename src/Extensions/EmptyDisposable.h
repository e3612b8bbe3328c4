#pragma once

#include "runtime/Lifetime/IDisposable.h"

// A handle with nothing to undo: Dispose does nothing, any number of times. Singleton() is the one
// shared instance for places that lend a handle; Disposable::Empty() makes an owned one.

namespace Extensions
{
class EmptyDisposable final : public Lifetime::IDisposable
{
  public:
    static EmptyDisposable& Singleton() noexcept
    {
        static EmptyDisposable instance;
        return instance;
    }

    void Dispose() override {}
};
} // namespace Extensions
