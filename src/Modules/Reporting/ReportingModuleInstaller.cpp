#include "Modules/Reporting/ReportingModuleInstaller.h"

#include "Modules/Reporting/Interactor/BIEventFactory.h"
#include "Modules/Reporting/Interactor/InfoProvider.h"
#include "Modules/Reporting/Interactor/InitializeInteractor.h"
#include "Modules/Reporting/Interactor/LogOnlyReportingInteractor.h"
#include "Modules/Reporting/Model/Decorator/BaseInfoDecorator.h"
#include "Modules/Reporting/Model/Decorator/ExtraDeviceInfoDecorator.h"
#include "Modules/Reporting/Model/Decorator/MatchInfoDecorator.h"
#include "Modules/Reporting/Module/ReportingModule.h"

namespace Vantrel::Modules::Reporting
{
using Core::DI::DiContainerExtensions;

std::vector<Di::TypeId> ReportingModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::IReportingModule>(), Di::TypeId::Of<Interactor::IBIEventFactory>()};
}

void ReportingModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DiContainerExtensions::BindModel<Model::ReportingModel>(subContainer);
    DiContainerExtensions::Bind<Module::IReportingModule, Module::ReportingModule>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Interactor::IInfoProvider, Interactor::InfoProvider>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Interactor::IBIEventFactory, Interactor::BIEventFactory>(subContainer)
        .AsSingle();
    subContainer.Bind<Model::Decorator::BaseInfoDecorator>()
        .To<Model::Decorator::BaseInfoDecorator>()
        .AsSingle();
    subContainer.Bind<Model::Decorator::ExtraDeviceInfoDecorator>()
        .To<Model::Decorator::ExtraDeviceInfoDecorator>()
        .AsSingle();
    subContainer.Bind<Model::Decorator::MatchInfoDecorator>()
        .To<Model::Decorator::MatchInfoDecorator>()
        .AsSingle();
    DiContainerExtensions::BindWithLifetime<Interactor::IReportingInteractor,
                                            Interactor::LogOnlyReportingInteractor>(subContainer)
        .AsSingle();
    DiContainerExtensions::BindWithLifetime<Interactor::InitializeInteractor>(subContainer).AsSingle();
}

} // namespace Vantrel::Modules::Reporting
