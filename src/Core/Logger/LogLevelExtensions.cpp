#include "Core/Logger/LogLevelExtensions.h"

#include "Extensions/ArgumentErrors.h"

#include <string>

namespace Vantrel::Core::Logger
{
Engine::Diagnostics::LogType LogLevelExtensions::ToLogType(LogLevel logLevel)
{
    using Engine::Diagnostics::LogType;
    switch (logLevel)
    {
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::Info:
        return LogType::Log;
    case LogLevel::Warning:
        return LogType::Warning;
    case LogLevel::Error:
    case LogLevel::Fatal:
        return LogType::Error;
    }
    throw Extensions::ArgumentOutOfRangeError(
        "logLevel", "Unknown log level " + std::to_string(static_cast<int>(logLevel)) + ".");
}
} // namespace Vantrel::Core::Logger
