/*
 * Outside callers reach the timers through ITimerModule, which resolves to the TimerModule facade
 * and not to TimersInteractor, although the interactor implements that interface too. The model,
 * the interactor and the tick stay inside the sub-container.
 */
#include "Modules/Timer/TimerModuleInstaller.h"

#include "Modules/Timer/ITimerModule.h"
#include "Modules/Timer/TimerModule.h"
#include "Modules/Timer/TimersInteractor.h"
#include "Modules/Timer/TimersModel.h"
#include "Modules/Timer/TimersTick.h"

namespace Vantrel::Modules::Timer
{
std::vector<Di::TypeId> TimerModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<ITimerModule>()};
}

void TimerModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    Core::DI::DiContainerExtensions::BindModel<TimersModel>(subContainer);
    subContainer.Bind<TimersInteractor>().To<TimersInteractor>().AsSingle();
    subContainer.Bind<ITimerModule>().To<TimerModule>().AsSingle();
    Core::DI::DiContainerExtensions::BindWithLifetime<TimersTick>(subContainer).AsSingle();
}
} // namespace Vantrel::Modules::Timer
