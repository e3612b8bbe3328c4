/*
 * Builds the module as a chain of single instances: the facade takes the interactor, and the
 * interactor takes the preset collection. Only the facade's interface is exposed.
 */
#include "Modules/Vibration/VibrationModuleInstaller.h"

#include "Game/HapticPresetCollection.h"
#include "Modules/Vibration/Interactor/VibrationInteractor.h"
#include "Modules/Vibration/Module/VibrationModule.h"

namespace Vantrel::Modules::Vibration
{
std::vector<Di::TypeId> VibrationModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::IVibrationModule>()};
}

void VibrationModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    subContainer.Bind<Module::IVibrationModule>().To<Module::VibrationModule>().AsSingle();
    subContainer.Bind<Interactor::IVibrationInteractor>().To<Interactor::VibrationInteractor>().AsSingle();
    // The interactor requests this collection by interface, so another source of clips can be
    // bound here without changing it.
    subContainer.Bind<Game::IHapticPresetCollection>().To<Game::HapticPresetCollection>().AsSingle();
}
} // namespace Vantrel::Modules::Vibration
