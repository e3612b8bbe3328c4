/*
 * Binds the developer tools into a sub-container and names the types it exposes. The pieces are
 * joined by constructor injection: DevToolsInitializer receives the option pages, the console, the
 * bug-report handler, the switch and the overlay. The console service and the logger's target are
 * one binding to one object, so the lines the logger writes there are the lines the overlay shows.
 */
#include "Core/DevTools/DevToolsInstaller.h"

#include "Core/DevOptions/DebugOptions.h"
#include "Core/DevOptions/GameOptions.h"
#include "Core/DevOptions/IOptions.h"
#include "Core/DevOptions/TimeOptions.h"
#include "Core/DevSwitch.h"
#include "Core/DevTools/BugReporterHandler.h"
#include "Core/DevTools/DevToolsInitializer.h"
#include "Core/DevTools/Mail/SmtpMailSender.h"
#include "Core/DevTools/Overlay/DebugOverlay.h"
#include "Core/DevTools/Overlay/IBugReportHandler.h"
#include "Core/DevTools/Overlay/IConsoleService.h"
#include "Core/DevTools/Overlay/OverlaySettings.h"
#include "Core/Logger/DevConsoleTarget.h"
#include "Core/Logger/ILogTarget.h"
#include "engine/Overlay/OverlayLayer.h"

namespace Vantrel::Core::DevTools
{
std::vector<Di::TypeId> DevToolsInstaller::ExposeTypes() const
{
    // IDebugOverlay, IMailSender, IOptions and DevToolsInitializer are bound below but not listed
    // here, so they stay internal to the module.
    return {Di::TypeId::Of<DevSwitch>(),
            Di::TypeId::Of<Logger::ILogTarget>(),
            Di::TypeId::Of<Overlay::IConsoleService>(),
            Di::TypeId::Of<Overlay::IBugReportHandler>(),
            Di::TypeId::Of<Engine::Overlay::OverlayLayer>(),
            Di::TypeId::Of<Overlay::OverlaySettings>()};
}

void DevToolsInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    using DI::DiContainerExtensions;
    DiContainerExtensions::BindWithLifetime<DevSwitch>(subContainer).AsSingle();
    DiContainerExtensions::BindWithLifetime<DevToolsInitializer>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Overlay::IBugReportHandler, BugReporterHandler>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Overlay::IDebugOverlay, Overlay::DebugOverlay>(subContainer).AsSingle();
    subContainer.Bind<Engine::Overlay::OverlayLayer>().To<Engine::Overlay::OverlayLayer>().AsSingle();
    DiContainerExtensions::Bind<Mail::IMailSender, Mail::SmtpMailSender>(subContainer).AsSingle();
    subContainer.Bind<Overlay::OverlaySettings>().To<Overlay::OverlaySettings>().AsSingle();
    // Not through the lifetime helper: the container's dispose pass leaves the console alone, so it
    // keeps the lines logged while the application ends.
    DiContainerExtensions::Bind<Overlay::IConsoleService, Logger::ILogTarget, Logger::DevConsoleTarget>(
        subContainer)
        .AsSingle()
        .WithArguments(Logger::LogLevel::Trace);
    // These three bindings of one interface reach the initializer as a vector through Di::All;
    // their order here is the order of the pages in the overlay, so moving a line moves a page.
    subContainer.Bind<DevOptions::IOptions>().To<DevOptions::GameOptions>().AsCached();
    subContainer.Bind<DevOptions::IOptions>().To<DevOptions::TimeOptions>().AsCached();
    subContainer.Bind<DevOptions::IOptions>().To<DevOptions::DebugOptions>().AsCached();
}
} // namespace Vantrel::Core::DevTools
