#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The view module: the controller registry (exposed, since controllers in the scene register
// through it), the controller provider and the IViewModule facade, over the ViewModel.

namespace Vantrel::Modules::ViewModule
{
class ViewModuleInstaller final : public Core::DI::SubContainerInstaller<ViewModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::ViewModule
