#include "Core/Logger/LogFormatter.h"

#include "Core/Logger/TypeNames.h"
#include "engine/Diagnostics/EngineLog.h"

#include <chrono>

namespace Vantrel::Core::Logger
{
LogMessage LogFormatter::FormatLog(LogLevel logLevel, const std::exception* exception,
                                   std::string_view loggerName, std::string_view messageFormat,
                                   FormatArgs messageFormatArgs, bool withStackTrace)
{
    // Capturing and trimming the caller's stack touches no shared state: do it before taking the
    // lock, so threads that log at the same time do not wait on each other's stack walks.
    std::optional<std::string> stackTrace;
    if (withStackTrace)
    {
        stackTrace = TrimStackTrace(Engine::Diagnostics::CurrentStackTrace());
    }
    std::string message;
    {
        std::lock_guard lock(_locker);
        ComposeLogMessage(logLevel, exception, loggerName, messageFormat, messageFormatArgs);
        message = _stringBuilder;
        _stringBuilder.clear();
    }
    return LogMessage(std::chrono::system_clock::now(), logLevel, std::string(loggerName), std::move(message),
                      std::move(stackTrace));
}

void LogFormatter::ComposeLogMessage(LogLevel logLevel, const std::exception* exception,
                                     std::string_view loggerName, std::string_view messageFormat,
                                     FormatArgs messageFormatArgs)
{
    _stringBuilder.clear();
    _stringBuilder += '[';
    _stringBuilder += LogLevelName(logLevel);
    _stringBuilder += "][";
    _stringBuilder += loggerName;
    _stringBuilder += "] ";
    if (messageFormatArgs.empty())
    {
        _stringBuilder += messageFormat;
    }
    else
    {
        const std::size_t textStart = _stringBuilder.size();
        try
        {
            AppendComposite(_stringBuilder, messageFormat, messageFormatArgs);
        }
        catch (const std::exception& error)
        {
            _stringBuilder.resize(textStart);
            _stringBuilder += messageFormat;
            _stringBuilder += " [format error: ";
            _stringBuilder += error.what();
            _stringBuilder += ']';
        }
    }
    if (!messageFormat.empty())
    {
        _stringBuilder += '\n';
    }
    if (exception != nullptr)
    {
        _stringBuilder += exception->what();
        _stringBuilder += '\n';
        // C++ exceptions carry no stack of their own; the type says where to look.
        _stringBuilder += Detail::DottedTypeName(typeid(*exception));
        _stringBuilder += '\n';
    }
}

bool LogFormatter::IsIgnoredFrame(std::string_view frame) noexcept
{
    for (std::string_view prefix : StackTraceIgnore)
    {
        const auto at = frame.find(prefix);
        if (at == 0)
        {
            return true;
        }
        // "void Vantrel::Core::Logger::IULogger::Info<int>(...)": the return type comes first.
        if (at != std::string_view::npos && frame[at - 1] == ' ' &&
            frame.substr(0, at).find('(') == std::string_view::npos)
        {
            return true;
        }
    }
    return false;
}

std::string LogFormatter::TrimStackTrace(std::string_view trace)
{
    std::string kept;
    while (!trace.empty())
    {
        const auto end = trace.find('\n');
        const std::string_view line = trace.substr(0, end);
        if (!line.empty() && !IsIgnoredFrame(line))
        {
            kept += line;
            kept += '\n';
        }
        trace = end == std::string_view::npos ? std::string_view{} : trace.substr(end + 1);
    }
    return kept;
}
} // namespace Vantrel::Core::Logger
