#pragma once

#include "Extensions/ITokenSource.h"
#include "runtime/Async/CancellationTokenSource.h"

#include <optional>

// The pooled implementation of ITokenSource: a reusable wrapper around a fresh cancellation source
// (a disposed source cannot be reused, the wrapper can). Free in its pool it holds no source; the
// pool's spawn hook hands it one. Dispose cancels the source, releases it and returns the wrapper to
// CancellationTokenExtensions::Pool; a second Dispose finds no source and does nothing.
//
// The source is detached before it is cancelled, so a cancellation callback that disposes the
// wrapper again finds nothing to do. When a callback throws, the source is still released and the
// wrapper returned, and the first error then reaches the caller of Dispose. Main thread only.

namespace Extensions
{
class DisposableTokenSource final : public ITokenSource
{
  public:
    DisposableTokenSource() = default;
    DisposableTokenSource(const DisposableTokenSource&) = delete;
    DisposableTokenSource& operator=(const DisposableTokenSource&) = delete;

    void SetSource(Async::CancellationTokenSource source) { _source.emplace(std::move(source)); }
    bool HasSource() const noexcept { return _source.has_value(); }

    // The wrapped source's token; a token that is never cancelled while the wrapper is free.
    Async::CancellationToken Token() const override;
    ITokenSource& CancelAfter(std::chrono::duration<double> delay) override;
    void Dispose() override;

  private:
    std::optional<Async::CancellationTokenSource> _source;
};
} // namespace Extensions
