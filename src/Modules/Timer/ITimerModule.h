#pragma once

#include "Modules/Timer/IEndlessTimer.h"
#include "Modules/Timer/ITimer.h"

#include <chrono>
#include <memory>
#include <string>

// Named timers updated once per frame. Ids are unique: creating an id that exists logs a warning
// and hands back the existing timer. A timer disposed by its holder is dropped from the module at
// the next lookup or frame, so an id can be created again right after its timer was disposed.
// Main thread only.

namespace Vantrel::Modules::Timer
{
class ITimerModule
{
  public:
    virtual ~ITimerModule() = default;

    virtual bool Exists(const std::string& id) = 0;
    // Disposes and drops the timer; an unknown id logs a warning and gives false.
    virtual bool Remove(const std::string& id) = 0;
    virtual std::shared_ptr<ITimer> TryGet(const std::string& id) = 0;
    // Null also when the id holds a count-down.
    virtual std::shared_ptr<IEndlessTimer> TryGetEndless(const std::string& id) = 0;
    // A count-down started now, or the existing timer of the id (of either kind).
    virtual std::shared_ptr<ITimer> CreateWithDuration(const std::string& id,
                                                       std::chrono::duration<double> duration) = 0;
    // A stopwatch that has not started, or the existing one of the id (null when it is a count-down).
    virtual std::shared_ptr<IEndlessTimer> CreateEndless(const std::string& id) = 0;
};
} // namespace Vantrel::Modules::Timer
