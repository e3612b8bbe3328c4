// The third scene installer: the glue to the analytics, attribution and social SDKs, bound in the root
// container: ICrashKeys, IAnalyticsPlatform (the analytics initializer) and IAnalyticsEventSender, the
// tracking-authorization checker, the attribution tracker (IAttributionEventsTracker and
// IAttributionEventSender), the attribution and social SDK initializers; all single, with their lifetime
// hooks, initializing at order 0. The SDK stand-ins themselves are bound too, unless the container binds
// its own first (a test's).
#pragma once

#include "Core/DI/Installer.h"

namespace Vantrel::Core
{
class ThirdPartyInstaller final : public DI::Installer<ThirdPartyInstaller>
{
  protected:
    void InstallBindings() override;
};
} // namespace Vantrel::Core
