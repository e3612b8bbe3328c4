/*
 * Answers controller requests from the registry, either with a reference or with an exception.
 */
#pragma once

#include "Modules/ViewModule/IControllerProvider.h"
#include "Modules/ViewModule/IControllerRegistry.h"
#include "runtime/Di/Inject.h"

#include <memory>

// IControllerProvider over the controller registry.

namespace Vantrel::Modules::ViewModule
{
class ControllerProvider final : public IControllerProvider
{
  public:
    // Must keep the {0}: the type name replaces it, and without it the replacement would throw
    // std::out_of_range.
    static constexpr const char* NotRegisteredFormat = "No controller of type {0} is registered.";

    using Dependencies = Di::Inject<IControllerRegistry>;
    explicit ControllerProvider(std::shared_ptr<IControllerRegistry> registry)
        : _registry(std::move(registry))
    {
    }

    using IControllerProvider::ProvideController;
    // The reference is not owning, so it is valid only while the controller lives.
    IController& ProvideController(Di::TypeId type, ControllerMatcher matches) override;

  private:
    std::shared_ptr<IControllerRegistry> _registry;
};
} // namespace Vantrel::Modules::ViewModule
