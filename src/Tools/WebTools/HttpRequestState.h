// The final state of an HTTP request as the client reports it. A request still waiting, queued or being
// processed when it is reported has not run to an end.
#pragma once

#include <string_view>

namespace Vantrel::Tools::WebTools
{

enum class HttpRequestState
{
    Initial,
    Queued,
    Processing,
    Finished,
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut,
};

constexpr std::string_view NameOf(HttpRequestState state) noexcept
{
    switch (state)
    {
    case HttpRequestState::Initial:
        return "Initial";
    case HttpRequestState::Queued:
        return "Queued";
    case HttpRequestState::Processing:
        return "Processing";
    case HttpRequestState::Finished:
        return "Finished";
    case HttpRequestState::Error:
        return "Error";
    case HttpRequestState::Aborted:
        return "Aborted";
    case HttpRequestState::ConnectionTimedOut:
        return "ConnectionTimedOut";
    case HttpRequestState::TimedOut:
        return "TimedOut";
    }
    return "Unknown";
}

} // namespace Vantrel::Tools::WebTools
