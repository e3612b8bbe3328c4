/*
 * The list lives in the ViewModel and the registry itself holds no other state. Controllers are
 * not owned, so each must be removed before it is destroyed, or a later lookup would follow a
 * dangling pointer.
 */
#pragma once

#include "Modules/ViewModule/IControllerRegistry.h"
#include "Modules/ViewModule/ViewModel.h"
#include "runtime/Di/Inject.h"

#include <memory>

// IControllerRegistry over the ViewModel's list.

namespace Vantrel::Modules::ViewModule
{
class ControllerRegistry final : public IControllerRegistry
{
  public:
    using Dependencies = Di::Inject<ViewModel>;
    explicit ControllerRegistry(std::shared_ptr<ViewModel> model) : _model(std::move(model)) {}

    void AddController(IController& controller) override;
    bool RemoveController(IController& controller) override;
    IController* FindController(ControllerMatcher matches) const override;

  private:
    std::shared_ptr<ViewModel> _model;
};
} // namespace Vantrel::Modules::ViewModule
