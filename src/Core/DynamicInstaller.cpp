/*
 * Fills the container in two steps: two installers called by name, then a loop over a compile-time
 * table of function pointers. The order of the table is the install order, so a new module is
 * added as one entry at the place where it has to run. The entries must share one signature,
 * because std::array deduces a single element type from them and the loop converts it to
 * ModuleInstall.
 */
#include "Core/DynamicInstaller.h"

#include "Core/CoreInstaller.h"
#include "Core/DI/SignalBusWrapperInstaller.h"
#include "Core/DevTools/DevToolsInstaller.h"
#include "Core/ExecutionOrderInstaller.h"
#include "Core/Logger/ULoggerInstaller.h"
#include "Modules/Audio/AudioModuleInstaller.h"
#include "Modules/Crash/CrashModuleInstaller.h"
#include "Modules/Match/MatchModuleInstaller.h"
#include "Modules/Reporting/ReportingModuleInstaller.h"
#include "Modules/Settings/SettingsModuleInstaller.h"
#include "Modules/Storage/StorageModuleInstaller.h"
#include "Modules/Timer/TimerModuleInstaller.h"
#include "Modules/Vibration/VibrationModuleInstaller.h"
#include "Modules/ViewModule/ViewModuleInstaller.h"

#include <array>

namespace Vantrel::Core
{
namespace
{
// The modules in install order. A module that is not built yet keeps its place as a comment.
constexpr std::array ModuleInstalls{
    &CoreInstaller::Install<>,
    &Logger::ULoggerInstaller::Install<>,
    &DevTools::DevToolsInstaller::Install<>,
    &Modules::Audio::AudioModuleInstaller::Install<>,
    &Modules::Vibration::VibrationModuleInstaller::Install<>,
    &Modules::Reporting::ReportingModuleInstaller::Install<>,
    &Modules::Match::MatchModuleInstaller::Install<>,
    &Modules::Settings::SettingsModuleInstaller::Install<>,
    &Modules::Storage::StorageModuleInstaller::Install<>,
    &Modules::Timer::TimerModuleInstaller::Install<>,
    &Modules::ViewModule::ViewModuleInstaller::Install<>,
    &Modules::Crash::CrashModuleInstaller::Install<>,
};
} // namespace

void DynamicInstaller::InstallBindings()
{
    Di::DiContainer& container = Container();
    // These two stay outside the table so that they run before every module, whatever the order of
    // the entries.
    ExecutionOrderInstaller::Install(container);
    DI::SignalBusWrapperInstaller::Install(container);
    for (ModuleInstall install : ModuleInstalls)
    {
        install(container);
    }
}
} // namespace Vantrel::Core
