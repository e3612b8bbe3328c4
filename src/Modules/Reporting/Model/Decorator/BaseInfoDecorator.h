// Adds the properties every usage event carries: "id" (a counter of the decorated events, from 1 at each
// application start, whether or not the event is ever sent), "client_utc_time" (UTC now as
// "MM/dd/yyyy HH:mm:ss"), "client_version", "unity_version" (the engine layer's version) and "is_debug"
// ("True" in developer mode, else "False"). The counter is atomic; the rest reads main-thread state.
#pragma once

#include "Core/DevSwitch.h"
#include "Modules/Reporting/Model/Decorator/IEventInfoDecorator.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "runtime/Di/Inject.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace Vantrel::Modules::Reporting::Model::Decorator
{

class BaseInfoDecorator final : public IEventInfoDecorator
{
  public:
    using Dependencies = Di::Inject<Core::DevSwitch, Engine::Platform::Application, Engine::Core::IWallClock>;

    BaseInfoDecorator(std::shared_ptr<Core::DevSwitch> devSwitch,
                      std::shared_ptr<Engine::Platform::Application> application,
                      std::shared_ptr<Engine::Core::IWallClock> wallClock)
        : _devSwitch(std::move(devSwitch)), _application(std::move(application)),
          _wallClock(std::move(wallClock))
    {
    }

    Event::Base::BIEvent& Decorate(Event::Base::BIEvent& data) const override;

    // The invariant general date and time: "03/05/2024 14:07:09".
    static std::string FormatGeneralDateTime(std::chrono::system_clock::time_point time);

  private:
    std::shared_ptr<Core::DevSwitch> _devSwitch;
    std::shared_ptr<Engine::Platform::Application> _application;
    std::shared_ptr<Engine::Core::IWallClock> _wallClock;
    mutable std::atomic<int> _counter{0};
};

} // namespace Vantrel::Modules::Reporting::Model::Decorator
