/*
 * Turns each log call into one finished line of text and keeps it with its level, so a test can
 * check afterwards what the code under test logged. Log writes the list and the two query methods,
 * At and Lines, read it, all under one mutex, so threads may log while a test looks. The queries
 * return copies, which later logging does not change.
 */
#pragma once

#include "Core/Logger/CompositeFormat.h"
#include "Core/Logger/IULogger.h"

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A logger that keeps every line it is given (composed as the real formatter composes the message,
// with the exception's text after " | "), for tests of classes that take an injected logger.

namespace TestSupport
{
class RecordingLogger final : public Vantrel::Core::Logger::IULogger
{
  public:
    using LogLevel = Vantrel::Core::Logger::LogLevel;

    explicit RecordingLogger(std::string name = "Recording") : _name(std::move(name)) {}

    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(LogLevel) const override { return true; }
    void Log(LogLevel level, const std::exception* error, std::string_view format,
             Vantrel::Core::Logger::FormatArgs args) override
    {
        std::string text;
        // Without arguments the text is kept literally, so a message such as "{0}" stays "{0}" and
        // is not parsed as a format.
        if (args.empty())
        {
            text = std::string(format);
        }
        else
        {
            Vantrel::Core::Logger::AppendComposite(text, format, args);
        }
        if (error != nullptr)
        {
            text += std::string(" | ") + error->what();
        }
        // The text is composed before the lock is taken, so threads only wait for the append.
        std::lock_guard lock(_mutex);
        _lines.emplace_back(level, std::move(text));
    }

    std::vector<std::string> At(LogLevel level) const
    {
        std::lock_guard lock(_mutex);
        std::vector<std::string> found;
        for (const auto& [lineLevel, text] : _lines)
        {
            if (lineLevel == level)
            {
                found.push_back(text);
            }
        }
        return found;
    }
    std::vector<std::pair<LogLevel, std::string>> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }

  private:
    std::string _name;
    mutable std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};
} // namespace TestSupport
