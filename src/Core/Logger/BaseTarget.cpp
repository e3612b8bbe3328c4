/*
 * Filters each message and hands it to the derived target's DoWrite, turning an exception into a
 * report to ULogger.
 */
#include "Core/Logger/BaseTarget.h"

#include "Core/Logger/ULogger.h"

#include <algorithm>

namespace Vantrel::Core::Logger
{
bool BaseTarget::Accepts(const LogMessage& message) const
{
    if (message.Level() < _minLevel)
    {
        return false;
    }
    return _acceptedLoggers.empty() || std::find(_acceptedLoggers.begin(), _acceptedLoggers.end(),
                                                 message.LoggerName()) != _acceptedLoggers.end();
}

void BaseTarget::Write(const LogMessage& message)
{
    // The failure check comes first: otherwise the line reporting this target's own failure could
    // come back here, fail again and be reported without end.
    if (ULogger::IsReportingFailure(*this) || !Accepts(message))
    {
        return;
    }
    try
    {
        DoWrite(message);
    }
    catch (const std::exception& error)
    {
        ULogger::ReportTargetFailure(*this, error.what());
    }
    catch (...)
    {
        ULogger::ReportTargetFailure(*this, "unknown error");
    }
}
} // namespace Vantrel::Core::Logger
