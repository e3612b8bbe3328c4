#pragma once

#include "runtime/Async/Task.h"

// The producer's side of one enumeration of an AsyncStream. A producer function receives it by
// reference; it stays valid until the producer's task has ended (the enumeration owns it).

namespace Async
{
namespace Detail
{
template <typename T> class StreamCore;
}

template <typename T> class StreamWriter
{
  public:
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    // Hands `value` to the reader, whose pending MoveNext completes with true (synchronously, here),
    // and ends when the reader asks for the next element. Ends cancelled once the reader has been
    // disposed. Must only be called while the reader waits in MoveNext, that is, not again before
    // the previous YieldAsync has ended (else the task fails with std::logic_error).
    Task<> YieldAsync(const T& value);

  private:
    friend class Detail::StreamCore<T>;
    explicit StreamWriter(Detail::StreamCore<T>& core) noexcept : _core(core) {}

    Detail::StreamCore<T>& _core;
};
} // namespace Async
