/*
 * Lends wrappers around linked cancellation sources and takes them back. LinkedDisposableSource
 * makes a new source, and the pool's spawn hook stores it in the wrapper being lent. Dispose
 * cancels and releases that source before the wrapper goes back to the pool.
 */
#include "Extensions/CancellationTokenExtensions.h"

#include <exception>
#include <utility>

namespace Extensions
{
Async::CancellationToken DisposableTokenSource::Token() const
{
    return _source ? _source->Token() : Async::CancellationToken{};
}

ITokenSource& DisposableTokenSource::CancelAfter(std::chrono::duration<double> delay)
{
    if (_source)
    {
        _source->CancelAfter(delay.count());
    }
    return *this;
}

void DisposableTokenSource::Dispose()
{
    if (!_source)
    {
        return;
    }
    Async::CancellationTokenSource source = std::move(*_source);
    // Moving from an optional leaves it engaged, so only this reset makes a nested Dispose stop at
    // the check above.
    _source.reset();
    std::exception_ptr error;
    try
    {
        source.Cancel();
    }
    catch (...)
    {
        error = std::current_exception();
    }
    source.Dispose();
    // From here the pool may lend the wrapper out again, so what follows uses only the local error
    // and no member.
    CancellationTokenExtensions::Pool::Instance().Despawn(*this);
    if (error)
    {
        std::rethrow_exception(error);
    }
}

namespace CancellationTokenExtensions
{
Pool::Type& Pool::Instance()
{
    static Type pool([](DisposableTokenSource& wrapper, Async::CancellationTokenSource source)
                     { OnSpawn(std::move(source), wrapper); });
    return pool;
}

void Pool::OnSpawn(Async::CancellationTokenSource source, DisposableTokenSource& wrapper)
{
    wrapper.SetSource(std::move(source));
}

Async::CancellationTokenSource LinkedSource(const Async::CancellationToken& token)
{
    return Async::CancellationTokenSource::CreateLinked({token});
}

ITokenSource& LinkedDisposableSource(const Async::CancellationToken& token)
{
    return Pool::Instance().Spawn(LinkedSource(token));
}
} // namespace CancellationTokenExtensions
} // namespace Extensions
