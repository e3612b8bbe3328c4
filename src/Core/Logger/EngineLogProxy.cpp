/*
 * Maps the engine's five log types onto three logger levels and forwards each text unchanged, with
 * no state beyond the logger.
 */
#include "Core/Logger/EngineLogProxy.h"

#include "Extensions/ArgumentErrors.h"

#include <string>

namespace Vantrel::Core::Logger
{
void EngineLogProxy::LogFormat(Engine::Diagnostics::LogType type, const std::string& message)
{
    using Engine::Diagnostics::LogType;
    switch (type)
    {
    case LogType::Log:
        _logger->Info(message);
        return;
    case LogType::Warning:
        _logger->Warning(message);
        return;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        _logger->Error(message);
        return;
    }
    // Reached only by a value outside the enumerators, since each case returns; 9 would give
    // "Unknown log type 9."
    throw Extensions::ArgumentOutOfRangeError("logType", "Unknown log type " +
                                                             std::to_string(static_cast<int>(type)) + ".");
}

void EngineLogProxy::LogException(const std::exception& error)
{
    // The exception itself carries the details, so the message stays empty.
    _logger->Error(error, "");
}
} // namespace Vantrel::Core::Logger
