#pragma once

#include "runtime/Lifetime/Subscription.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The engine's log: log, warning, error, assert and exception entries handed to one replaceable
// handler. Each log type has its own stack-trace switch; the default handler writes to stderr and
// appends the current stack trace for the types whose switch is on. One object per engine (no
// process-wide state): the engine's own code logs through the instance it was given.
//
// Every message the default handler writes is also handed to the message-received listeners (text,
// stack trace, type), on the thread that logged it; subscribing and unsubscribing are thread-safe, and a
// listener may still be called once by another thread while it is being removed.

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

    using MessageListener =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
    Lifetime::Subscription OnMessageReceived(MessageListener listener);
    void RaiseMessageReceived(const std::string& message, const std::string& stackTrace, LogType type) const;

  private:
    struct Listener
    {
        std::uint64_t Id;
        MessageListener Callback;
    };
    mutable std::mutex _listenersMutex;
    std::vector<std::shared_ptr<const Listener>> _listeners;
    std::uint64_t _nextListenerId = 1;

    std::shared_ptr<ILogHandler> _handler;
    std::array<StackTraceLogType, 5> _stackTraces{StackTraceLogType::Full, StackTraceLogType::Full,
                                                  StackTraceLogType::None, StackTraceLogType::None,
                                                  StackTraceLogType::Full};
};
} // namespace Engine::Diagnostics
