/*
 * Brings the overlay up in a fixed order: Initialize comes first because it registers the
 * overlay's own console, which UnregisterConsoleService and RegisterConsoleService then replace
 * with the game's.
 */
#include "Core/DevTools/DevToolsInitializer.h"

#include "Core/DevSwitch.h"

namespace Vantrel::Core::DevTools
{
void DevToolsInitializer::Initialize()
{
    if (_overlay->IsInitialized() || !_debugMode->IsEnable())
    {
        return;
    }
    _overlay->Initialize();
    for (const auto& options : _options)
    {
        _overlay->AddOptionContainer(options);
    }
    _overlay->UnregisterConsoleService();
    _overlay->RegisterConsoleService(_consoleService);
    _overlay->SetBugReportHandler(_bugReporterHandler);
}
} // namespace Vantrel::Core::DevTools
