#pragma once

#include "Core/DevOptions/Options.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string_view>
#include <vector>

// The time page: six buttons that set the engine's time scale. Everything timed in scaled time (tweens,
// scaled delays) slows down or speeds up with it; the timer module's clocks, and so the match clock,
// run on real time and keep their pace.

namespace Engine::Core
{
class Time;
}

namespace Vantrel::Core::DevOptions
{
class TimeOptions final : public Options<TimeOptions>
{
  public:
    static constexpr std::string_view PageName = "TimeOptions";
    static constexpr std::string_view Category = "Time Scale";

    using Dependencies = Di::Inject<Engine::Core::Time>;

    explicit TimeOptions(std::shared_ptr<Engine::Core::Time> time) : _time(std::move(time)) {}

    void SetTimeScale10P() { SetTimeScale(0.1); }
    void SetTimeScale25P() { SetTimeScale(0.25); }
    void SetTimeScale50P() { SetTimeScale(0.5); }
    void SetTimeScale100P() { SetTimeScale(1.0); }
    void SetTimeScale200P() { SetTimeScale(2.0); }
    void SetTimeScale300P() { SetTimeScale(3.0); }

    std::vector<OptionMember> Members() override;

  private:
    void SetTimeScale(double scale);

    std::shared_ptr<Engine::Core::Time> _time;
};
} // namespace Vantrel::Core::DevOptions
