#pragma once

#include "Core/Logger/CompositeFormat.h"
#include "Core/Logger/LogLevel.h"
#include "Core/Logger/LogMessage.h"

#include <exception>
#include <string_view>

// Turns one log call into its LogMessage. Called from any thread.

namespace Vantrel::Core::Logger
{
class ILogFormatter
{
  public:
    virtual ~ILogFormatter() = default;
    // exception may be null; the format is applied only when args is not empty.
    virtual LogMessage FormatLog(LogLevel logLevel, const std::exception* exception,
                                 std::string_view loggerName, std::string_view messageFormat,
                                 FormatArgs messageFormatArgs, bool withStackTrace) = 0;
};
} // namespace Vantrel::Core::Logger
