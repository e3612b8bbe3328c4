#pragma once

#include "Core/Logger/ULogger.h"
#include "runtime/Di/TypeId.h"

// The logger of a log target class: it skips targets of exactly that class, so a target's own log
// lines never reach itself; every other target receives them.

namespace Vantrel::Core::Logger
{
class ULogTargetLogger final : public ULogger
{
  public:
    ULogTargetLogger(std::string loggerName, Di::TypeId logTargetToIgnore)
        : ULogger(std::move(loggerName)), _logTargetToIgnore(logTargetToIgnore)
    {
    }

  protected:
    void Log(const LogMessage& logMessage, ILogTarget& logTarget) override
    {
        if (RegisteredTypeName(logTarget) != _logTargetToIgnore.FullName())
        {
            ULogger::Log(logMessage, logTarget);
        }
    }

  private:
    Di::TypeId _logTargetToIgnore;
};
} // namespace Vantrel::Core::Logger
