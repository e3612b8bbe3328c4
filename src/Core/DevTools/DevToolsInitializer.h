#pragma once

#include "Core/DevOptions/IOptions.h"
#include "Core/DevTools/Overlay/IBugReportHandler.h"
#include "Core/DevTools/Overlay/IConsoleService.h"
#include "Core/DevTools/Overlay/IDebugOverlay.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <vector>

// Starts the debug overlay in developer mode: adds every option page (in binding order), shows the
// game's log in its console instead of its own, and sets the bug-report handler. Outside developer
// mode (or when the overlay already runs) it does nothing. The container makes it, and with it the
// pages, the console target and the bug reporter, when the root gathers its initializables, in every
// mode.

namespace Vantrel::Core
{
class DevSwitch;
}

namespace Vantrel::Core::DevTools
{
class DevToolsInitializer final : public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<Di::All<DevOptions::IOptions>, Overlay::IConsoleService,
                                    Overlay::IBugReportHandler, DevSwitch, Overlay::IDebugOverlay>;

    DevToolsInitializer(std::vector<std::shared_ptr<DevOptions::IOptions>> options,
                        std::shared_ptr<Overlay::IConsoleService> consoleService,
                        std::shared_ptr<Overlay::IBugReportHandler> bugReporterHandler,
                        std::shared_ptr<DevSwitch> debugMode, std::shared_ptr<Overlay::IDebugOverlay> overlay)
        : _options(std::move(options)), _consoleService(std::move(consoleService)),
          _bugReporterHandler(std::move(bugReporterHandler)), _debugMode(std::move(debugMode)),
          _overlay(std::move(overlay))
    {
    }

    void Initialize() override;

  private:
    std::vector<std::shared_ptr<DevOptions::IOptions>> _options;
    std::shared_ptr<Overlay::IConsoleService> _consoleService;
    std::shared_ptr<Overlay::IBugReportHandler> _bugReporterHandler;
    std::shared_ptr<DevSwitch> _debugMode;
    std::shared_ptr<Overlay::IDebugOverlay> _overlay;
};
} // namespace Vantrel::Core::DevTools
