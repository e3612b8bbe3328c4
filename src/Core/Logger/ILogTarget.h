#pragma once

#include "Core/Logger/LogLevel.h"
#include "Core/Logger/LogMessage.h"

// A medium that log lines are written to (the engine's native log, the rolling files, the debug
// console). Every logger hands each message to every registered target; the target filters by its
// minimum level itself. Write may be called from any thread: a target that keeps state guards it.

namespace Vantrel::Core::Logger
{
class ILogTarget
{
  public:
    virtual ~ILogTarget() = default;
    virtual LogLevel MinLevel() const = 0;
    virtual void Write(const LogMessage& message) = 0;
};
} // namespace Vantrel::Core::Logger
