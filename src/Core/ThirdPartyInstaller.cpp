#include "Core/ThirdPartyInstaller.h"

#include "Assets/Scripts/ThirdParty/SocialSdk/SocialSdkInitializer.h"
#include "Core/DI/DiContainerExtensions.h"
#include "ThirdParty/AnalyticsPlatform/AnalyticsEventSender.h"
#include "ThirdParty/AnalyticsPlatform/AnalyticsInitializer.h"
#include "ThirdParty/AnalyticsPlatform/CrashKeysWrapper.h"
#include "ThirdParty/AttributionAnalytics/AppleATTChecker.h"
#include "ThirdParty/AttributionAnalytics/AttributionEventsTracker.h"
#include "ThirdParty/AttributionAnalytics/AttributionInitializer.h"

namespace Vantrel::Core
{
namespace
{
// Binds T to itself as a single instance, but only when the container has no binding for T yet, so
// an earlier binding wins and T does not end up bound twice.
template <typename T> void BindStandInUnlessBound(Di::DiContainer& container)
{
    if (!container.HasBinding<T>())
    {
        // The word "template" is required because the type of Bind<T>() depends on T; without it
        // the "<" after To would be read as less-than.
        container.Bind<T>().template To<T>().AsSingle();
    }
}
} // namespace

void ThirdPartyInstaller::InstallBindings()
{
    namespace Analytics = ThirdParty::AnalyticsPlatform;
    namespace Attribution = ThirdParty::AttributionAnalytics;
    using DI::DiContainerExtensions;
    Di::DiContainer& container = Container();

    BindStandInUnlessBound<ThirdParty::Sdk::AnalyticsSdk>(container);
    BindStandInUnlessBound<ThirdParty::Sdk::AttributionSdk>(container);
    BindStandInUnlessBound<ThirdParty::Sdk::SocialSdk>(container);

    DiContainerExtensions::Bind<Analytics::ICrashKeys, Analytics::CrashKeysWrapper>(container).AsSingle();
    DiContainerExtensions::BindWithLifetime<Analytics::IAnalyticsPlatform, Analytics::AnalyticsInitializer>(
        container)
        .AsSingle();
    DiContainerExtensions::BindWithLifetime<Analytics::IAnalyticsEventSender,
                                            Analytics::AnalyticsEventSender>(container)
        .AsSingle();
    DiContainerExtensions::Bind<Attribution::IAppleATTChecker, Attribution::AppleATTChecker>(container)
        .AsSingle();
    // Both interfaces go into one binding with one AsSingle, so they share a single tracker rather
    // than getting one each.
    DiContainerExtensions::BindWithLifetime<Attribution::IAttributionEventsTracker,
                                            Attribution::IAttributionEventSender,
                                            Attribution::AttributionEventsTracker>(container)
        .AsSingle();
    // No interface is given here or for the social initializer below: the class is bound under its
    // own type.
    DiContainerExtensions::BindWithLifetime<Attribution::AttributionInitializer>(container).AsSingle();
    DiContainerExtensions::BindWithLifetime<Assets::Scripts::ThirdParty::SocialSdk::SocialSdkInitializer>(
        container)
        .AsSingle();
}
} // namespace Vantrel::Core
