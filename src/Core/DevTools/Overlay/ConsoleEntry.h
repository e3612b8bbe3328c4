#pragma once

#include "engine/Diagnostics/EngineLog.h"

#include <optional>
#include <string>

// One line of the overlay's console: its kind (the engine's log type), the message, the stack trace when
// it has one, and how many times it came in a row (1 when first added).

namespace Vantrel::Core::DevTools::Overlay
{
struct ConsoleEntry
{
    Engine::Diagnostics::LogType LogType = Engine::Diagnostics::LogType::Log;
    std::string Message;
    std::optional<std::string> StackTrace;
    int Count = 1;

    // The same line: kind, message and stack trace (two absent traces are the same).
    bool Matches(Engine::Diagnostics::LogType logType, const std::string& message,
                 const std::optional<std::string>& stackTrace) const
    {
        return LogType == logType && Message == message && StackTrace == stackTrace;
    }
};
} // namespace Vantrel::Core::DevTools::Overlay
