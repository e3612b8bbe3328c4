#pragma once

#include "Core/Logger/LogLevel.h"
#include "engine/Diagnostics/EngineLog.h"

// Maps a log level to the engine's log type: Trace, Debug and Info are plain log entries, Warning a
// warning, Error and Fatal errors. A value outside LogLevel raises Extensions::ArgumentOutOfRangeError
// for "logLevel".

namespace Vantrel::Core::Logger
{
class LogLevelExtensions final
{
  public:
    LogLevelExtensions() = delete;

    static Engine::Diagnostics::LogType ToLogType(LogLevel logLevel);
};
} // namespace Vantrel::Core::Logger
