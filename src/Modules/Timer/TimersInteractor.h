/*
 * Declares the id-based operations on TimersModel, together with the private sweep that keeps
 * disposed timers from being found or from blocking their ids.
 */
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Timer/ITimerModule.h"
#include "Modules/Timer/TimersModel.h"
#include "engine/Core/Time.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The operations of ITimerModule on the timers model. Every lookup and creation first drops the
// timers their holders disposed (without disposing them again).

namespace Vantrel::Modules::Timer
{
class TimersInteractor final : public ITimerModule
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, TimersModel, Engine::Core::Time>;

    TimersInteractor(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<TimersModel> model,
                     std::shared_ptr<const Engine::Core::Time> clock)
        : _logger(std::move(logger)), _model(std::move(model)), _clock(std::move(clock))
    {
    }

    bool Exists(const std::string& id) override;
    bool Remove(const std::string& id) override;
    std::shared_ptr<ITimer> TryGet(const std::string& id) override;
    // Null both for an unknown id and for a timer of another kind.
    std::shared_ptr<IEndlessTimer> TryGetEndless(const std::string& id) override;
    // Returns a timer even when the id is taken, so callers cannot tell from the result whether it
    // is new.
    std::shared_ptr<ITimer> CreateWithDuration(const std::string& id,
                                               std::chrono::duration<double> duration) override;
    std::shared_ptr<IEndlessTimer> CreateEndless(const std::string& id) override;

  private:
    // Has to run before deciding whether an id is free; otherwise a disposed timer would hold its
    // id until the next tick drops it.
    void CheckDisposed();

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<TimersModel> _model;
    std::shared_ptr<const Engine::Core::Time> _clock;
};
} // namespace Vantrel::Modules::Timer
