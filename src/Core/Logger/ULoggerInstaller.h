#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The logger module: the logger initializer, the native log target (at Trace) and the IULogger
// binding, which gives every receiving class a new logger named after the class, also to classes of
// the root container and of other modules.
//
// IULogger is routed to the parent here, as a new object for every request, instead of through
// ExposeTypes: exposed contracts are cached in the parent, which would hand the first receiver's
// logger to every later one.

namespace Vantrel::Core::Logger
{
class ULoggerInstaller final : public DI::SubContainerInstaller<ULoggerInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override { return {}; }

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Core::Logger
