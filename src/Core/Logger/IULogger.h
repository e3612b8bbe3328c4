#pragma once

#include "Core/Logger/CompositeFormat.h"
#include "Core/Logger/LogLevel.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

// A named logger with six levels. Every level takes a format and any number of printable
// arguments (see CompositeFormat.h), optionally preceded by an exception; Error also takes an
// exception alone. The format is applied only when at least one argument is given, so a text with
// braces and no arguments is written as it is.
//
//   _logger->Info("Show");
//   _logger->Warning("Attempt to create timer that already exists. Id: {0}", id);
//   _logger->Error(error, "Error during timers update\\cleanup.");
//
// A call below every target's level formats nothing (not even its arguments' texts). Logging never
// throws at its caller. Any thread.

namespace Vantrel::Core::Logger
{
class IULogger
{
  public:
    virtual ~IULogger() = default;

    virtual const std::string& LoggerName() const = 0;
    // Whether any registered target takes lines of this level.
    virtual bool IsEnabled(LogLevel level) const = 0;
    // The one fan-out all level methods go through; exception may be null.
    virtual void Log(LogLevel level, const std::exception* exception, std::string_view messageFormat,
                     FormatArgs messageFormatArgs) = 0;

    template <typename... TArgs> void Trace(std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Trace, nullptr, messageFormat, args...);
    }
    template <typename... TArgs>
    void Trace(const std::exception& ex, std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Trace, &ex, messageFormat, args...);
    }
    template <typename... TArgs> void Debug(std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Debug, nullptr, messageFormat, args...);
    }
    template <typename... TArgs>
    void Debug(const std::exception& ex, std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Debug, &ex, messageFormat, args...);
    }
    template <typename... TArgs> void Info(std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Info, nullptr, messageFormat, args...);
    }
    template <typename... TArgs>
    void Info(const std::exception& ex, std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Info, &ex, messageFormat, args...);
    }
    template <typename... TArgs> void Warning(std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Warning, nullptr, messageFormat, args...);
    }
    template <typename... TArgs>
    void Warning(const std::exception& ex, std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Warning, &ex, messageFormat, args...);
    }
    template <typename... TArgs> void Error(std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Error, nullptr, messageFormat, args...);
    }
    template <typename... TArgs>
    void Error(const std::exception& ex, std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Error, &ex, messageFormat, args...);
    }
    void Error(const std::exception& ex) { Emit(LogLevel::Error, &ex, std::string_view{}); }
    template <typename... TArgs> void Fatal(std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Fatal, nullptr, messageFormat, args...);
    }
    template <typename... TArgs>
    void Fatal(const std::exception& ex, std::string_view messageFormat, const TArgs&... args)
    {
        Emit(LogLevel::Fatal, &ex, messageFormat, args...);
    }

  private:
    template <typename... TArgs>
    void Emit(LogLevel level, const std::exception* ex, std::string_view messageFormat, const TArgs&... args)
    {
        if (!IsEnabled(level))
        {
            return;
        }
        const std::array<FormatArg, sizeof...(TArgs)> list{FormatArg::Of(args)...};
        Log(level, ex, messageFormat, FormatArgs(list.data(), list.size()));
    }
};
} // namespace Vantrel::Core::Logger
