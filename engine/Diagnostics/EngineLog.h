#pragma once

#include <array>
#include <exception>
#include <memory>
#include <string>

// The engine's log: log, warning, error, assert and exception entries handed to one replaceable
// handler. Each log type has its own stack-trace switch; the default handler writes to stderr and
// appends the current stack trace for the types whose switch is on. One object per engine (no
// process-wide state): the engine's own code logs through the instance it was given.

namespace Engine::Diagnostics
{
// The engine's numbering: error 0, assert 1, warning 2, log 3, exception 4.
enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

enum class StackTraceLogType
{
    None,
    Full,
};

class ILogHandler
{
  public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const std::string& message) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

// The current call's stack, one demangled frame per line, innermost first, without this function.
std::string CurrentStackTrace();

class EngineLog
{
  public:
    EngineLog();

    void Log(const std::string& message) { Handler().LogFormat(LogType::Log, message); }
    void LogWarning(const std::string& message) { Handler().LogFormat(LogType::Warning, message); }
    void LogError(const std::string& message) { Handler().LogFormat(LogType::Error, message); }
    void LogException(const std::exception& error) { Handler().LogException(error); }

    ILogHandler& Handler() noexcept { return *_handler; }
    // Replaces the handler and returns the previous one, so that a caller can put it back.
    std::shared_ptr<ILogHandler> SetHandler(std::shared_ptr<ILogHandler> handler);
    std::shared_ptr<ILogHandler> CurrentHandler() const noexcept { return _handler; }

    StackTraceLogType GetStackTraceLogType(LogType type) const noexcept
    {
        return _stackTraces[static_cast<std::size_t>(type)];
    }
    void SetStackTraceLogType(LogType type, StackTraceLogType value) noexcept
    {
        _stackTraces[static_cast<std::size_t>(type)] = value;
    }

    // The default handler: stderr, with a stack trace where the switch is on.
    static std::shared_ptr<ILogHandler> MakeDefaultHandler(const EngineLog& owner);

  private:
    std::shared_ptr<ILogHandler> _handler;
    std::array<StackTraceLogType, 5> _stackTraces{StackTraceLogType::Full, StackTraceLogType::Full,
                                                  StackTraceLogType::None, StackTraceLogType::None,
                                                  StackTraceLogType::Full};
};
} // namespace Engine::Diagnostics
