/*
 * Presents the timer operations as ITimerModule and leaves lookup, creation and removal to one
 * shared TimersInteractor. It keeps no timers itself, and results come back unchanged, null
 * pointers included.
 */
#pragma once

#include "Modules/Timer/ITimerModule.h"
#include "Modules/Timer/TimersInteractor.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The timer facade: forwards every operation to TimersInteractor.

namespace Vantrel::Modules::Timer
{
class TimerModule final : public ITimerModule
{
  public:
    using Dependencies = Di::Inject<TimersInteractor>;

    explicit TimerModule(std::shared_ptr<TimersInteractor> interactor) : _interactor(std::move(interactor)) {}

    bool Exists(const std::string& id) override { return _interactor->Exists(id); }
    bool Remove(const std::string& id) override { return _interactor->Remove(id); }
    std::shared_ptr<ITimer> TryGet(const std::string& id) override { return _interactor->TryGet(id); }
    std::shared_ptr<IEndlessTimer> TryGetEndless(const std::string& id) override
    {
        return _interactor->TryGetEndless(id);
    }
    // Durations of other units convert implicitly to fractional seconds, so
    // std::chrono::minutes{2} arrives as 120.0; a bare number does not compile. When the id exists
    // already, the returned timer need not have this duration.
    std::shared_ptr<ITimer> CreateWithDuration(const std::string& id,
                                               std::chrono::duration<double> duration) override
    {
        return _interactor->CreateWithDuration(id, duration);
    }
    // Check the result before calling Start on it, since an id held by a count-down gives null.
    std::shared_ptr<IEndlessTimer> CreateEndless(const std::string& id) override
    {
        return _interactor->CreateEndless(id);
    }

  private:
    std::shared_ptr<TimersInteractor> _interactor;
};
} // namespace Vantrel::Modules::Timer
