#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Lifetime/IDisposable.h"

#include <chrono>

// A pooled cancellation source, lent by CancellationTokenExtensions::LinkedDisposableSource. Its
// owner disposes it exactly once, which cancels the token and gives the object back to its pool;
// after that neither the object nor its token source may be used again (the pool may already have
// lent it to someone else). The token itself stays a valid, cancelled token.

namespace Extensions
{
class ITokenSource : public Lifetime::IDisposable
{
  public:
    virtual Async::CancellationToken Token() const = 0;
    // Cancels the token once `delay` of real time has passed (needs a current frame scheduler).
    virtual ITokenSource& CancelAfter(std::chrono::duration<double> delay) = 0;
};
} // namespace Extensions
