#pragma once

// Something that has to be undone later: a subscription, a registration, a temporary state.
// Dispose() may be called more than once; what a second call does is up to the implementation.

namespace Lifetime
{
class IDisposable
{
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
} // namespace Lifetime
