#pragma once

#include "Core/Logger/ILogTarget.h"

#include <string>
#include <vector>

// The common filter of log targets: a message below MinLevel is dropped, and so is one whose logger
// is not in AcceptedLoggers when that list is not empty (exact, case-sensitive names). What passes
// goes to DoWrite; a DoWrite that throws is reported through the engine's error log as
// "BaseTarget.Write: {0}" and Write returns normally. While that report runs, this target receives
// no lines on this thread, so a target that fails on every line reports each failure once.

namespace Vantrel::Core::Logger
{
class BaseTarget : public ILogTarget
{
  public:
    explicit BaseTarget(LogLevel minLevel, std::vector<std::string> acceptedLoggers = {})
        : _minLevel(minLevel), _acceptedLoggers(std::move(acceptedLoggers))
    {
    }

    LogLevel MinLevel() const override { return _minLevel; }
    const std::vector<std::string>& AcceptedLoggers() const noexcept { return _acceptedLoggers; }
    void Write(const LogMessage& message) override;

  protected:
    // Whether the level and logger filters let the message through.
    bool Accepts(const LogMessage& message) const;
    virtual void DoWrite(const LogMessage& log) = 0;

  private:
    LogLevel _minLevel;
    std::vector<std::string> _acceptedLoggers;
};
} // namespace Vantrel::Core::Logger
