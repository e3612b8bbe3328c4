#pragma once

#include "Modules/Timer/IEndlessTimer.h"
#include "Modules/Timer/Timer.h"
#include "engine/Core/Time.h"

#include <chrono>
#include <memory>
#include <string>

// The stopwatch of IEndlessTimer on the engine's clocks: real time since start-up for the running
// time, the UTC wall clock for the length of pauses. The value never goes below 0, whatever the
// wall clock does during a pause. The clocks must outlive the timer.

namespace Vantrel::Modules::Timer
{
class EndlessTimer final : public Timer, public IEndlessTimer
{
  public:
    EndlessTimer(std::string id, const Engine::Core::Time& clock) : _id(std::move(id)), _clock(clock) {}

    const std::string& Id() const override { return _id; }
    Async::ReadOnlyReactiveProperty<std::chrono::seconds> Time() const override { return _time.AsReadOnly(); }
    bool IsTicking() const override { return _isStarted && !_isPaused; }
    void Start() override;
    void Pause() override;
    void Resume() override;
    void Update() override;
    double SecondsUntilChange() const override;
    void Dispose() override;

  private:
    std::chrono::seconds Calculate(double now) const;

    std::string _id;
    const Engine::Core::Time& _clock;
    bool _isPaused = false;
    bool _isStarted = false;
    double _startTime = 0.0;
    std::chrono::system_clock::time_point _pauseStamp{};
    Async::ReactiveProperty<std::chrono::seconds> _time{std::chrono::seconds{0}};
};
} // namespace Vantrel::Modules::Timer
