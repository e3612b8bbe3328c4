#pragma once

#include <cstdint>
#include <string_view>

// The six levels of a log line, lowest first. A line's text carries the level's name.

namespace Vantrel::Core::Logger
{
enum class LogLevel : std::int32_t
{
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Fatal = 5,
};

// "Trace" ... "Fatal"; "Unknown" for a value outside the enumeration.
constexpr std::string_view LogLevelName(LogLevel level) noexcept
{
    switch (level)
    {
    case LogLevel::Trace:
        return "Trace";
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Fatal:
        return "Fatal";
    }
    return "Unknown";
}
} // namespace Vantrel::Core::Logger
