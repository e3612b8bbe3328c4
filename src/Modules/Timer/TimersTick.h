#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Timer/TimersModel.h"
#include "engine/Core/IFrameWakes.h"
#include "runtime/Di/ITickable.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"
#include "runtime/Lifetime/Subscription.h"

#include <memory>
#include <string>
#include <vector>

// Once per frame: updates every timer, then disposes and drops the disposed ones and the finished
// count-downs, so a count-down leaves the module in the frame it reaches zero, after its observers
// saw it finish. The timers are walked over a copy of the list, because an observer may create or
// remove timers while it is notified; the copy and the removal list are kept, so a steady frame
// allocates nothing. An error is logged and the next frame tries again. Dispose (application end)
// disposes every timer.
//
// The timers are not polled for frames of their own: given the loop's frame wakes, the tick tells
// the loop when the next value changes (SecondsUntilChange), so a game at rest with its clock
// running wakes about once a second.

namespace Vantrel::Modules::Timer
{
class TimersTick final : public Di::ITickable, public Lifetime::IDisposable
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, TimersModel, Di::All<Engine::Core::IFrameWakes>>;

    TimersTick(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<TimersModel> model,
               std::vector<std::shared_ptr<Engine::Core::IFrameWakes>> wakes = {});

    void Tick() override;
    void Dispose() override;
    // Seconds of real time until the first timer's value changes; infinity when none will.
    double SecondsUntilChange() const;

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<TimersModel> _model;
    std::vector<TimersModel::Entry> _snapshot;
    std::vector<std::string> _timersToRemove;
    Lifetime::Subscription _wake;
};
} // namespace Vantrel::Modules::Timer
