#pragma once

#include "Core/Logger/ILogFormatter.h"
#include "Core/Logger/ILogTarget.h"
#include "Core/Logger/IULogger.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A logger is only a name: the registered targets and the formatter are shared by every logger of
// the process, so loggers can be made anywhere (plain objects, statics) and all write to the same
// targets. Targets are registered once at start-up (ULoggerInitializer) and only read afterwards,
// without a lock; at most one target of each concrete type is kept.
//
// A line goes to the targets in registration order. A target's failure is reported through the
// engine's error log (see SetEngineLog; stderr while none is set) and never reaches the caller;
// while a target reports its own failure on a thread, no logger hands it lines on that thread, so a
// target that keeps failing cannot recurse.
//
// Caller stack traces are captured from the minimum stack-trace level up (Error once the
// initializer has run).
//
// Reset() drops every target and the engine log and puts the stack-trace level back to Trace: the
// application calls it at the end of a run, before the targets and the engine log they write to
// are destroyed, and tests call it in their tear-down.

namespace Engine::Diagnostics
{
class EngineLog;
}

namespace Vantrel::Core::Logger
{
class ULogger : public IULogger
{
  public:
    explicit ULogger(std::string loggerName) : _loggerName(std::move(loggerName)) {}

    const std::string& LoggerName() const override { return _loggerName; }
    bool IsEnabled(LogLevel level) const override;
    void Log(LogLevel level, const std::exception* exception, std::string_view messageFormat,
             FormatArgs messageFormatArgs) override;
    using IULogger::Log;

    static void AddTarget(std::shared_ptr<ILogTarget> target);
    static void SetMinStackTraceLevel(LogLevel level) noexcept;
    static LogLevel MinStackTraceLevel() noexcept;
    static std::vector<std::shared_ptr<ILogTarget>> Targets();
    static ILogFormatter& LogFormatter();

    // Where target failures are reported; null for stderr. The engine log must outlive its use here.
    static void SetEngineLog(Engine::Diagnostics::EngineLog* engineLog) noexcept;
    // Reports a target's failure as "BaseTarget.Write: {0}" with the error's text on the engine's
    // error log; `target` is skipped by all loggers on this thread meanwhile.
    static void ReportTargetFailure(const ILogTarget& target, std::string_view error) noexcept;
    static bool IsReportingFailure(const ILogTarget& target) noexcept;

    static void Reset();

  protected:
    // Hands one message to one target.
    virtual void Log(const LogMessage& logMessage, ILogTarget& logTarget);
    // The dotted full type name of a registered target ("Vantrel.Core.Logger.NativeLogTarget").
    static std::string_view RegisteredTypeName(const ILogTarget& target) noexcept;

  private:
    std::string _loggerName;
};
} // namespace Vantrel::Core::Logger
