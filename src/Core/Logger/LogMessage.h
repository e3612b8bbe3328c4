#pragma once

#include "Core/Logger/LogLevel.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

// One log call as the targets see it: when it was formatted, its level, the logger's name, the
// composed line and, for the levels that carry one, the caller's trimmed stack trace. Immutable;
// the text form (the line, then a line break and the stack trace when there is one) is built once,
// at construction, so targets on any thread may read it.

namespace Vantrel::Core::Logger
{
class LogMessage
{
  public:
    LogMessage(std::chrono::system_clock::time_point timestamp, LogLevel level, std::string loggerName,
               std::string message, std::optional<std::string> stackTrace = std::nullopt)
        : _timestamp(timestamp), _level(level), _loggerName(std::move(loggerName)),
          _message(std::move(message)), _stackTrace(std::move(stackTrace))
    {
        if (_stackTrace)
        {
            _cachedLogMessage = _message + "\n" + *_stackTrace;
        }
    }

    // The moment of formatting; show it in the local zone.
    std::chrono::system_clock::time_point Timestamp() const noexcept { return _timestamp; }
    LogLevel Level() const noexcept { return _level; }
    const std::string& LoggerName() const noexcept { return _loggerName; }
    const std::string& Message() const noexcept { return _message; }
    const std::optional<std::string>& StackTrace() const noexcept { return _stackTrace; }
    bool HasStackTrace() const noexcept { return _stackTrace.has_value(); }

    const std::string& ToString() const noexcept { return _stackTrace ? _cachedLogMessage : _message; }

  private:
    std::chrono::system_clock::time_point _timestamp;
    LogLevel _level;
    std::string _loggerName;
    std::string _message;
    std::optional<std::string> _stackTrace;
    std::string _cachedLogMessage;
};
} // namespace Vantrel::Core::Logger
