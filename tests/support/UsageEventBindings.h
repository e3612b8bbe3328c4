#pragma once

#include "Core/DI/ITypeFactory.h"
#include "Core/DI/TypeFactory.h"
#include "Core/DevSwitch.h"
#include "Modules/Reporting/Interactor/BIEventFactory.h"
#include "Modules/Reporting/Model/Decorator/BaseInfoDecorator.h"
#include "Modules/Reporting/Model/Decorator/ExtraDeviceInfoDecorator.h"
#include "Modules/Reporting/Model/Decorator/MatchInfoDecorator.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "runtime/Di/DiContainer.h"

#include <memory>

// What BIEvent::Create<T>() needs in a test's root container without the whole reporting module: the event
// factory and the three decorators, over the root's own bindings. A service the decorators read that the
// root does not bind yet (the developer switch, the application, the device, the calendar clock) is bound
// to a default one. The root must be published (ApplicationInstaller::PublishRootContainer) and must bind
// IMatchModule before a match event is built. Pair it with a RecordingReportingModule to see the events.

namespace TestSupport
{
inline void BindUsageEvents(Di::DiContainer& root)
{
    namespace R = Vantrel::Modules::Reporting;
    if (!root.HasBinding<Vantrel::Core::DI::ITypeFactory>())
    {
        root.Bind<Vantrel::Core::DI::ITypeFactory>()
            .FromMethod([](const Di::InjectContext& context)
                        { return std::make_shared<Vantrel::Core::DI::TypeFactory>(context.Container()); })
            .AsSingle();
    }
    if (!root.HasBinding<Vantrel::Core::DevSwitch>())
    {
        root.Bind<Vantrel::Core::DevSwitch>().To<Vantrel::Core::DevSwitch>().AsSingle();
    }
    if (!root.HasBinding<Engine::Platform::Application>())
    {
        root.Bind<Engine::Platform::Application>().FromInstance(
            std::make_shared<Engine::Platform::Application>(Engine::Platform::Application::Settings{}));
    }
    if (!root.HasBinding<Engine::Platform::DeviceInfo>())
    {
        root.Bind<Engine::Platform::DeviceInfo>().FromInstance(
            std::make_shared<Engine::Platform::DeviceInfo>());
    }
    if (!root.HasBinding<Engine::Core::IWallClock>())
    {
        root.Bind<Engine::Core::IWallClock>().FromInstance(std::make_shared<Engine::Core::ManualWallClock>());
    }
    root.Bind<R::Interactor::IBIEventFactory>().To<R::Interactor::BIEventFactory>().AsSingle();
    root.Bind<R::Model::Decorator::BaseInfoDecorator>()
        .To<R::Model::Decorator::BaseInfoDecorator>()
        .AsSingle();
    root.Bind<R::Model::Decorator::ExtraDeviceInfoDecorator>()
        .To<R::Model::Decorator::ExtraDeviceInfoDecorator>()
        .AsSingle();
    root.Bind<R::Model::Decorator::MatchInfoDecorator>()
        .To<R::Model::Decorator::MatchInfoDecorator>()
        .AsSingle();
}
} // namespace TestSupport
