#include "Core/Logger/ULogger.h"

#include "Core/Logger/LogFormatter.h"
#include "Core/Logger/TypeNames.h"
#include "engine/Diagnostics/EngineLog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <typeindex>

namespace Vantrel::Core::Logger
{
namespace
{
struct RegisteredTarget
{
    std::shared_ptr<ILogTarget> Target;
    std::type_index Type;
    std::string TypeName;
};

struct LoggerState
{
    std::vector<RegisteredTarget> Targets;
    Logger::LogFormatter Formatter;
    std::atomic<LogLevel> MinStackTraceLevel{LogLevel::Trace};
    std::atomic<Engine::Diagnostics::EngineLog*> EngineLog{nullptr};
};

LoggerState& State()
{
    static LoggerState state;
    return state;
}

// The targets this thread is reporting a failure of.
thread_local std::vector<const ILogTarget*> reportingTargets;
} // namespace

bool ULogger::IsEnabled(LogLevel level) const
{
    for (const RegisteredTarget& entry : State().Targets)
    {
        if (entry.Target->MinLevel() <= level)
        {
            return true;
        }
    }
    return false;
}

void ULogger::Log(LogLevel level, const std::exception* exception, std::string_view messageFormat,
                  FormatArgs messageFormatArgs)
{
    if (!IsEnabled(level))
    {
        return;
    }
    LoggerState& state = State();
    const LogMessage message =
        state.Formatter.FormatLog(level, exception, _loggerName, messageFormat, messageFormatArgs,
                                  level >= state.MinStackTraceLevel.load(std::memory_order_relaxed));
    for (const RegisteredTarget& entry : state.Targets)
    {
        if (IsReportingFailure(*entry.Target))
        {
            continue;
        }
        try
        {
            Log(message, *entry.Target);
        }
        catch (const std::exception& error)
        {
            ReportTargetFailure(*entry.Target, error.what());
        }
        catch (...)
        {
            ReportTargetFailure(*entry.Target, "unknown error");
        }
    }
}

void ULogger::Log(const LogMessage& logMessage, ILogTarget& logTarget)
{
    logTarget.Write(logMessage);
}

void ULogger::AddTarget(std::shared_ptr<ILogTarget> target)
{
    if (!target)
    {
        return;
    }
    auto& targets = State().Targets;
    const std::type_index type(typeid(*target));
    if (std::any_of(targets.begin(), targets.end(),
                    [&](const RegisteredTarget& entry) { return entry.Type == type; }))
    {
        return;
    }
    std::string name = Detail::DottedTypeName(typeid(*target));
    targets.push_back(RegisteredTarget{std::move(target), type, std::move(name)});
}

void ULogger::SetMinStackTraceLevel(LogLevel level) noexcept
{
    State().MinStackTraceLevel.store(level);
}

LogLevel ULogger::MinStackTraceLevel() noexcept
{
    return State().MinStackTraceLevel.load();
}

std::vector<std::shared_ptr<ILogTarget>> ULogger::Targets()
{
    std::vector<std::shared_ptr<ILogTarget>> targets;
    for (const RegisteredTarget& entry : State().Targets)
    {
        targets.push_back(entry.Target);
    }
    return targets;
}

ILogFormatter& ULogger::LogFormatter()
{
    return State().Formatter;
}

void ULogger::SetEngineLog(Engine::Diagnostics::EngineLog* engineLog) noexcept
{
    State().EngineLog.store(engineLog);
}

bool ULogger::IsReportingFailure(const ILogTarget& target) noexcept
{
    return std::find(reportingTargets.begin(), reportingTargets.end(), &target) != reportingTargets.end();
}

void ULogger::ReportTargetFailure(const ILogTarget& target, std::string_view error) noexcept
{
    try
    {
        reportingTargets.push_back(&target);
        struct Pop
        {
            ~Pop() { reportingTargets.pop_back(); }
        } pop;
        const std::string text = "BaseTarget.Write: " + std::string(error);
        if (Engine::Diagnostics::EngineLog* engineLog = State().EngineLog.load())
        {
            engineLog->LogError(text);
        }
        else
        {
            std::fprintf(stderr, "%s\n", text.c_str());
        }
    }
    catch (...)
    {
        // The report itself failed (out of memory, a handler that throws): nowhere left to say so.
    }
}

std::string_view ULogger::RegisteredTypeName(const ILogTarget& target) noexcept
{
    for (const RegisteredTarget& entry : State().Targets)
    {
        if (entry.Target.get() == &target)
        {
            return entry.TypeName;
        }
    }
    return {};
}

void ULogger::Reset()
{
    LoggerState& state = State();
    state.Targets.clear();
    state.MinStackTraceLevel.store(LogLevel::Trace);
    state.EngineLog.store(nullptr);
}
} // namespace Vantrel::Core::Logger
