#pragma once

#include "Extensions/DisposableTokenSource.h"
#include "Extensions/ITokenSource.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Di/StaticMemoryPool.h"

// Sources linked to a token: cancelled when that token is, and cancellable on their own.
//
// LinkedSource makes a plain source that the caller owns. LinkedDisposableSource lends a pooled
// ITokenSource whose owner disposes it exactly once (often by adding it to a DisposableCollection);
// every component takes one each time it is enabled, so only the wrappers are pooled, each one
// wrapping a newly made source. Main thread only.

namespace Extensions::CancellationTokenExtensions
{
// The pool of DisposableTokenSource wrappers: unbounded, never shrinks. Tests reset it with
// Pool::Instance().Clear() once every lent wrapper is back.
class Pool
{
  public:
    using Type = Di::StaticMemoryPool<DisposableTokenSource, Async::CancellationTokenSource>;

    static Type& Instance();
    static void OnSpawn(Async::CancellationTokenSource source, DisposableTokenSource& wrapper);
};

Async::CancellationTokenSource LinkedSource(const Async::CancellationToken& token);

ITokenSource& LinkedDisposableSource(const Async::CancellationToken& token);
} // namespace Extensions::CancellationTokenExtensions
