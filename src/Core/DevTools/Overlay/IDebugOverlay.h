#pragma once

#include "Core/DevOptions/IOptions.h"
#include "Core/DevTools/Overlay/IBugReportHandler.h"
#include "Core/DevTools/Overlay/IConsoleService.h"

#include <memory>

// The debug overlay as the developer tools set it up: started once, then given the option pages, the
// console to show and the bug-report handler. Main thread only.

namespace Vantrel::Core::DevTools::Overlay
{
class IDebugOverlay
{
  public:
    virtual ~IDebugOverlay() = default;

    virtual bool IsInitialized() const = 0;
    // Shows the overlay over the game, with a console of its own.
    virtual void Initialize() = 0;
    // The page's members are listed under their categories, pages in the order they were added.
    virtual void AddOptionContainer(std::shared_ptr<DevOptions::IOptions> container) = 0;
    // Drops the console service shown now (nothing is shown until another is registered).
    virtual void UnregisterConsoleService() = 0;
    virtual void RegisterConsoleService(std::shared_ptr<IConsoleService> service) = 0;
    virtual void SetBugReportHandler(std::shared_ptr<IBugReportHandler> handler) = 0;
};
} // namespace Vantrel::Core::DevTools::Overlay
