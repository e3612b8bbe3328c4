// The real time since start-up that stamps move results, read from the engine's frame clocks.
#pragma once

#include "Modules/Match/Model/IMatchClock.h"
#include "engine/Core/Time.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Module
{

class EngineRealTimeSource final : public Model::IRealTimeSource
{
  public:
    using Dependencies = Di::Inject<Engine::Core::Time>;

    explicit EngineRealTimeSource(std::shared_ptr<const Engine::Core::Time> time) : _time(std::move(time)) {}

    float RealTimeSinceStartup() const override { return static_cast<float>(_time->RealtimeSinceStartup()); }

  private:
    std::shared_ptr<const Engine::Core::Time> _time;
};

} // namespace Vantrel::Modules::Match::Module
