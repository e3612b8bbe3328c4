#pragma once

#include <exception>

// The error a cancelled operation ends with: awaiting a cancelled task throws it, and a coroutine
// that lets it escape ends cancelled rather than failed.

namespace Async
{
class OperationCanceledError : public std::exception
{
  public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};
} // namespace Async
