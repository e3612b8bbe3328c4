#include "Core/Logger/NativeLogTarget.h"

#include "Core/Logger/EngineLogProxy.h"
#include "Core/Logger/LogLevelExtensions.h"
#include "Core/Logger/ULogger.h"
#include "Core/Logger/ULoggerFactory.h"

namespace Vantrel::Core::Logger
{
using Engine::Diagnostics::LogType;

NativeLogTarget::NativeLogTarget(std::shared_ptr<Engine::Diagnostics::EngineLog> engineLog, LogLevel minLevel,
                                 std::vector<std::string> acceptedLoggers)
    : BaseTarget(minLevel, std::move(acceptedLoggers)), _engineLog(std::move(engineLog))
{
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
    {
        _engineLog->SetStackTraceLogType(type, Engine::Diagnostics::StackTraceLogType::None);
    }
}

NativeLogTarget::NativeLogTarget(std::shared_ptr<Engine::Diagnostics::EngineLog> engineLog,
                                 std::vector<std::shared_ptr<NativeLogLevel>> levels, LogLevel minLevel)
    : NativeLogTarget(std::move(engineLog), levels.empty() ? minLevel : levels.front()->MinLevel)
{
}

void NativeLogTarget::Initialize()
{
    _defaultLogHandler = _engineLog->CurrentHandler();
    std::shared_ptr<IULogger> native = ULoggerFactory::Create("Native");
    _engineLog->SetHandler(std::make_shared<EngineLogProxy>(std::move(native)));
    ULogger::SetEngineLog(_engineLog.get());
}

void NativeLogTarget::LateDispose()
{
    if (_defaultLogHandler)
    {
        ULogger::SetEngineLog(nullptr);
        _engineLog->SetHandler(std::move(_defaultLogHandler));
        _defaultLogHandler.reset();
    }
}

void NativeLogTarget::Write(const LogMessage& message)
{
    if (!Accepts(message))
    {
        return;
    }
    try
    {
        DoWrite(message);
    }
    catch (const std::exception& error)
    {
        if (_defaultLogHandler)
        {
            try
            {
                _defaultLogHandler->LogException(error);
            }
            catch (...)
            {
                // The engine's own handler failed too; there is nowhere left to report it.
            }
        }
    }
}

void NativeLogTarget::DoWrite(const LogMessage& log)
{
    // Before Initialize there is no kept handler: the engine's current one is the real one.
    Engine::Diagnostics::ILogHandler& handler =
        _defaultLogHandler ? *_defaultLogHandler : _engineLog->Handler();
    if (log.HasStackTrace())
    {
        handler.LogFormat(LogType::Exception, log.ToString());
    }
    else
    {
        handler.LogFormat(LogLevelExtensions::ToLogType(log.Level()), log.Message());
    }
}
} // namespace Vantrel::Core::Logger
