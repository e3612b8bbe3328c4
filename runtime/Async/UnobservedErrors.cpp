/*
 * Keeps one process-wide handler for task errors that nobody awaits and passes each reported error
 * to it, falling back to stderr when none is set.
 */
#include "runtime/Async/UnobservedErrors.h"

#include <cstdio>
#include <utility>

namespace Async
{
namespace
{
UnobservedErrorHandler& Handler()
{
    static UnobservedErrorHandler handler;
    return handler;
}

void WriteToStderr(const std::exception_ptr& error) noexcept
{
    try
    {
        // Rethrowing gives access to the stored exception, so the catch clauses can choose the
        // message by type.
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Unobserved task error: %s\n", e.what());
    }
    catch (...)
    {
        std::fprintf(stderr, "Unobserved task error of an unknown type\n");
    }
}
} // namespace

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void ReportUnobservedError(std::exception_ptr error) noexcept
{
    if (!error)
    {
        return;
    }
    // Copy first: a handler may replace itself while it runs.
    UnobservedErrorHandler handler = Handler();
    if (!handler)
    {
        WriteToStderr(error);
        return;
    }
    try
    {
        handler(error);
    }
    catch (...)
    {
        // This function is noexcept, so an error escaping the handler would terminate the program.
        WriteToStderr(std::current_exception());
    }
}
} // namespace Async
