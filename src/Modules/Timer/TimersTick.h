#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Timer/TimersModel.h"
#include "runtime/Di/ITickable.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>
#include <string>
#include <vector>

// Once per frame: updates every timer, then disposes and drops the disposed ones and the finished
// count-downs, so a count-down leaves the module in the frame it reaches zero, after its observers
// saw it finish. The timers are walked over a copy of the list, because an observer may create or
// remove timers while it is notified; the copy and the removal list are kept, so a steady frame
// allocates nothing. An error is logged and the next frame tries again. Dispose (application end)
// disposes every timer.

namespace Vantrel::Modules::Timer
{
class TimersTick final : public Di::ITickable, public Lifetime::IDisposable
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, TimersModel>;

    TimersTick(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<TimersModel> model)
        : _logger(std::move(logger)), _model(std::move(model))
    {
    }

    void Tick() override;
    void Dispose() override;

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<TimersModel> _model;
    std::vector<TimersModel::Entry> _snapshot;
    std::vector<std::string> _timersToRemove;
};
} // namespace Vantrel::Modules::Timer
