/*
 * Wires the reporting module's objects together in its own sub-container and names the two types
 * that outsiders may resolve from it. Most bindings map a type to its implementation; the server
 * addresses and the completion poster go through BindPreferringAncestors, which lets an ancestor
 * container replace the default. The last step works in the other direction and adds a binding to
 * the parent, so that the proxy settings made here can be resolved there.
 */
#include "Modules/Reporting/ReportingModuleInstaller.h"

#include "Modules/Reporting/Interactor/BIEventFactory.h"
#include "Modules/Reporting/Interactor/ErrorReporterInteractor.h"
#include "Modules/Reporting/Interactor/InfoProvider.h"
#include "Modules/Reporting/Interactor/InitializeInteractor.h"
#include "Modules/Reporting/Interactor/ReportingInteractor.h"
#include "Modules/Reporting/Model/Decorator/BaseInfoDecorator.h"
#include "Modules/Reporting/Model/Decorator/ExtraDeviceInfoDecorator.h"
#include "Modules/Reporting/Model/Decorator/MatchInfoDecorator.h"
#include "Modules/Reporting/Module/ReportingModule.h"
#include "Modules/Reporting/Service/ReportingApiService.h"
#include "ThirdParty/WebTools/HttpProxyMessagePack.h"
#include "Tools/WebTools/CurlHttpClient.h"
#include "Tools/WebTools/HttpProxy.h"
#include "Tools/WebTools/NetworkProxy.h"

namespace Vantrel::Modules::Reporting
{
using Core::DI::DiContainerExtensions;
namespace Web = Tools::WebTools;

namespace
{
// T from the nearest ancestor that binds it, asked when the module first needs it (so that bindings
// added after the installation count), else the module's own default.
template <typename T, typename TMakeDefault>
void BindPreferringAncestors(Di::DiContainer& module, TMakeDefault make)
{
    // The choice is made in the factory call and AsSingle keeps its result, so an ancestor's
    // binding added after the first resolve of T has no effect. The lambda outlives this function,
    // which is why it captures make by copy.
    module.Bind<T>()
        .FromMethod(
            [make](const Di::InjectContext& context) -> std::shared_ptr<T>
            {
                // The search starts at the parent because this container binds T through this very
                // factory: asking it for T would lead straight back here.
                Di::DiContainer* parent = context.Container().Parent();
                if (parent != nullptr && parent->HasBinding<T>())
                {
                    return parent->Resolve<T>();
                }
                return make();
            })
        .AsSingle();
}
} // namespace

std::vector<Di::TypeId> ReportingModuleInstaller::ExposeTypes() const
{
    // Types left out of this list, such as IInfoProvider, stay internal; callers reach that one
    // through IReportingModule::Info.
    return {Di::TypeId::Of<Module::IReportingModule>(), Di::TypeId::Of<Interactor::IBIEventFactory>()};
}

void ReportingModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DiContainerExtensions::BindModel<Model::ReportingModel>(subContainer);
    DiContainerExtensions::Bind<Module::IReportingModule, Module::ReportingModule>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Interactor::IInfoProvider, Interactor::InfoProvider>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Interactor::IBIEventFactory, Interactor::BIEventFactory>(subContainer)
        .AsSingle();
    // The three decorators are bound under their concrete classes, so each is resolved by its own
    // type and not through a shared interface.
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
                                            Interactor::ReportingInteractor>(subContainer)
        .AsSingle();
    DiContainerExtensions::BindWithLifetime<Interactor::InitializeInteractor>(subContainer).AsSingle();
    DiContainerExtensions::BindWithLifetime<Interactor::ErrorReporterInteractor>(subContainer).AsSingle();

    DiContainerExtensions::Bind<Service::IReportingApiService, Service::ReportingApiService>(subContainer)
        .AsSingle();
    // The lambda runs only when no ancestor binds the addresses; the default-constructed struct
    // then takes both from the build settings.
    BindPreferringAncestors<Service::ReportingServerAddresses>(
        subContainer, [] { return std::make_shared<Service::ReportingServerAddresses>(); });
    DiContainerExtensions::BindWithLifetime<Web::IHttpProxy, Web::HttpProxy>(subContainer).AsSingle();
    DiContainerExtensions::BindWithLifetime<ThirdParty::WebTools::IHttpProxyMessagePack,
                                            ThirdParty::WebTools::HttpProxyMessagePack>(subContainer)
        .AsSingle();
    // ToCurrentScheduler is called inside the lambda, so the scheduler is captured when the poster
    // is first resolved, not during installation. Without an ancestor's poster, that first resolve
    // has to happen on the main thread for completions to arrive there.
    BindPreferringAncestors<Web::CompletionPoster>(
        subContainer,
        [] { return std::make_shared<Web::CompletionPoster>(Web::CompletionPoster::ToCurrentScheduler()); });
    DiContainerExtensions::BindWithLifetime<Web::IHttpClient, Web::CurlHttpClient>(subContainer).AsSingle();
    // Both types lead to one NetworkProxy, so a setting changed through the interface is seen by
    // whoever resolves the class. NonLazy creates it without waiting for a first request.
    subContainer.Bind<Core::DevOptions::INetworkProxySettings, Web::NetworkProxy>()
        .To<Web::NetworkProxy>()
        .AsSingle()
        .NonLazy();
    // A container without a parent skips this offer. The parent resolves the settings from this
    // sub-container and so shares the NetworkProxy bound above.
    if (Di::DiContainer* parent = subContainer.Parent())
    {
        parent->Bind<Core::DevOptions::INetworkProxySettings>()
            .FromSubContainerResolve(subContainer)
            .AsCached();
    }
}

} // namespace Vantrel::Modules::Reporting
