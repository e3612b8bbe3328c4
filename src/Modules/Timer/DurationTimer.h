#pragma once

#include "Modules/Timer/IDurationTimer.h"
#include "Modules/Timer/Timer.h"
#include "engine/Core/Time.h"

#include <chrono>
#include <string>

// A count-down on the engine's real time since start-up, started at creation. Its value is the
// remaining time in whole seconds rounded up (2.5 s reads 3 s at creation). The clock must outlive
// the timer.

namespace Vantrel::Modules::Timer
{
class DurationTimer final : public Timer, public IDurationTimer
{
  public:
    DurationTimer(std::string id, std::chrono::duration<double> duration, const Engine::Core::Time& clock);

    const std::string& Id() const override { return _id; }
    Async::ReadOnlyReactiveProperty<std::chrono::seconds> Time() const override { return _time.AsReadOnly(); }
    Async::ReadOnlyReactiveProperty<bool> IsFinished() const override { return _isFinished.AsReadOnly(); }
    void Update() override;
    double SecondsUntilChange() const override;
    void Dispose() override;

  private:
    std::chrono::seconds Calculate(double now) const;

    std::string _id;
    const Engine::Core::Time& _clock;
    double _startTime;
    std::chrono::duration<double> _duration;
    Async::ReactiveProperty<std::chrono::seconds> _time;
    Async::ReactiveProperty<bool> _isFinished{false};
};
} // namespace Vantrel::Modules::Timer
