#pragma once

#include "Core/Logger/ILogFormatter.h"

#include <array>
#include <mutex>
#include <string>
#include <string_view>

// The one formatter of all loggers. A line reads "[Level][LoggerName] text", then a line break when
// the format is not empty, then, with an exception, its message and its type on lines of their own.
// The text is the composite formatting of the format with its arguments, or the format unchanged
// when there are none; a format that does not fit its arguments gives the raw format followed by a
// note of the error, so logging never throws at its caller.
//
// With withStackTrace the message carries the current call's stack (from the engine's stack-trace
// capture) without the frames of this logger and of the engine's logging path.
//
// One text buffer serves every line, under a lock; it is emptied before each line.

namespace Vantrel::Core::Logger
{
class LogFormatter final : public ILogFormatter
{
  public:
    // Frames whose function names start with one of these are left out of stack traces.
    static constexpr std::array<std::string_view, 4> StackTraceIgnore{
        "Vantrel::Core::Logger",
        "Engine::Diagnostics::EngineLog::",
        "Engine::Diagnostics::(anonymous namespace)::StderrHandler",
        "Engine::Diagnostics::CurrentStackTrace",
    };

    LogMessage FormatLog(LogLevel logLevel, const std::exception* exception, std::string_view loggerName,
                         std::string_view messageFormat, FormatArgs messageFormatArgs,
                         bool withStackTrace) override;

    // Whether a frame line of a stack trace is one of StackTraceIgnore's (a template's frame starts
    // with its return type, which is skipped).
    static bool IsIgnoredFrame(std::string_view frame) noexcept;
    // The trace without its ignored frames, each kept line ending in a line break.
    static std::string TrimStackTrace(std::string_view trace);

  private:
    void ComposeLogMessage(LogLevel logLevel, const std::exception* exception, std::string_view loggerName,
                           std::string_view messageFormat, FormatArgs messageFormatArgs);

    std::mutex _locker;
    std::string _stringBuilder;
};
} // namespace Vantrel::Core::Logger
