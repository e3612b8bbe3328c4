/*
 * Drives the timers once per frame and tells the loop when it next has to wake for them. Both
 * paths read the same model, while the snapshot and the removal list are scratch space that must
 * be empty between ticks.
 */
#include "Modules/Timer/TimersTick.h"

#include "Modules/Timer/IDurationTimer.h"

#include <algorithm>
#include <limits>

namespace Vantrel::Modules::Timer
{
TimersTick::TimersTick(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<TimersModel> model,
                       std::vector<std::shared_ptr<Engine::Core::IFrameWakes>> wakes)
    : _logger(std::move(logger)), _model(std::move(model))
{
    // Only the first frame-wake service is used; with none, no wake source is added.
    if (!wakes.empty())
    {
        _wake = wakes.front()->AddWakeSource([this] { return SecondsUntilChange(); });
    }
}

double TimersTick::SecondsUntilChange() const
{
    // Infinity is the neutral start for the minimum: timers due in 0.4 and 0.9 seconds give 0.4,
    // and an empty model leaves infinity.
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& [id, timer] : _model->Timers())
    {
        earliest = std::min(earliest, timer->SecondsUntilChange());
    }
    return earliest;
}

void TimersTick::Tick()
{
    try
    {
        _snapshot.assign(_model->Timers().begin(), _model->Timers().end());
        for (const auto& [id, timer] : _snapshot)
        {
            timer->Update();
            const auto* countDown = dynamic_cast<const IDurationTimer*>(timer.get());
            if (timer->IsDisposed() || (countDown != nullptr && countDown->IsFinished().Value()))
            {
                _timersToRemove.push_back(id);
            }
        }
        _snapshot.clear();
        for (const auto& id : _timersToRemove)
        {
            // Looked up again, since an observer notified by a later timer's update may already
            // have removed this id.
            if (const auto timer = _model->Find(id))
            {
                timer->Dispose();
                _model->Remove(id);
            }
        }
        _timersToRemove.clear();
    }
    catch (const std::exception& error)
    {
        // The throw skipped the clearing above; ids left behind would be acted on in the next
        // frame.
        _snapshot.clear();
        _timersToRemove.clear();
        _logger->Error(error, "Error during timers update\\cleanup.");
    }
}

void TimersTick::Dispose()
{
    // The wake callback captures this object, so it is released before the timers go.
    _wake.Dispose();
    const auto timers = _model->Timers();
    for (const auto& [id, timer] : timers)
    {
        timer->Dispose();
    }
    _model->Clear();
}
} // namespace Vantrel::Modules::Timer
