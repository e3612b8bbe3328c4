/*
 * Binds the crash snapshot and the rolling log, and exposes the log to the outside as a log
 * target.
 */
#include "Modules/Crash/CrashModuleInstaller.h"

#include "Modules/Crash/Interactor/CrashInteractor.h"
#include "Modules/Crash/Interactor/RollingLogInteractor.h"

namespace Vantrel::Modules::Crash
{
using Core::DI::DiContainerExtensions;

std::vector<Di::TypeId> CrashModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Core::Logger::ILogTarget>()};
}

void CrashModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DiContainerExtensions::BindWithLifetime<Interactor::CrashInteractor>(subContainer).AsSingle();
    // One binding covers both interfaces, so the tracking switch set through IRollingLog acts on
    // the target that receives the lines. The level fills minLevel, which is not among the class's
    // Dependencies.
    DiContainerExtensions::BindWithLifetime<Core::Logger::ILogTarget, Interactor::IRollingLog,
                                            Interactor::RollingLogInteractor>(subContainer)
        .AsCached()
        .WithArguments(Core::Logger::LogLevel::Trace);
}

} // namespace Vantrel::Modules::Crash
