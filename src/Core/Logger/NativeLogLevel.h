#pragma once

#include "Core/Logger/LogLevel.h"

#include <optional>
#include <string_view>

// The least level the native log target writes, for hosts whose native log is read by a person: on
// the desktop it is the console, where the application host binds Info unless asked for more.
// Without a binding the target writes every level, as the engine's own log on a phone is filtered by
// its reader.

namespace Vantrel::Core::Logger
{
struct NativeLogLevel
{
    LogLevel MinLevel = LogLevel::Info;

    // The level of a name ("trace" ... "fatal", in any letter case), or nothing.
    static std::optional<LogLevel> Parse(std::string_view name) noexcept
    {
        for (const LogLevel level : {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warning,
                                     LogLevel::Error, LogLevel::Fatal})
        {
            const std::string_view candidate = LogLevelName(level);
            bool same = candidate.size() == name.size();
            for (std::size_t i = 0; same && i < name.size(); ++i)
            {
                same = (name[i] | 0x20) == (candidate[i] | 0x20);
            }
            if (same)
            {
                return level;
            }
        }
        return std::nullopt;
    }
};
} // namespace Vantrel::Core::Logger
