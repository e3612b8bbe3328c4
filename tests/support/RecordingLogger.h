#pragma once

#include "Core/Logger/CompositeFormat.h"
#include "Core/Logger/IULogger.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

// A logger that keeps every line with its level, formatted as the real logger formats it, and the
// error's text after " | " when one is given.

namespace TestSupport
{
class RecordingLogger final : public Vantrel::Core::Logger::IULogger
{
  public:
    explicit RecordingLogger(std::string name = "Test") : _name(std::move(name)) {}

    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(Vantrel::Core::Logger::LogLevel) const override { return true; }
    void Log(Vantrel::Core::Logger::LogLevel level, const std::exception* error, std::string_view format,
             Vantrel::Core::Logger::FormatArgs args) override
    {
        std::string text;
        Vantrel::Core::Logger::AppendComposite(text, format, args);
        if (error != nullptr)
        {
            text += std::string(" | ") + error->what();
        }
        Lines.emplace_back(level, std::move(text));
    }

    std::vector<std::pair<Vantrel::Core::Logger::LogLevel, std::string>> Lines;

  private:
    std::string _name;
};
} // namespace TestSupport
