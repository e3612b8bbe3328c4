#pragma once

#include <exception>
#include <functional>

// The one place errors go that nobody awaits: tasks handed to Task::Forget() that fail, and work
// posted to the frame scheduler that throws. With no handler set, the error is written to stderr.
// Cancellation is never reported here.

namespace Async
{
using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;

// Installs `handler` (an empty function restores the stderr default) and returns the previous one,
// so a test can put it back.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);

// Hands `error` to the current handler. A handler that throws has its error written to stderr.
void ReportUnobservedError(std::exception_ptr error) noexcept;
} // namespace Async
