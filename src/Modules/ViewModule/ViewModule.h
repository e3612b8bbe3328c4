/*
 * Passes controller lookups to the provider and refuses to load views.
 */
#pragma once

#include "Modules/ViewModule/IControllerProvider.h"
#include "Modules/ViewModule/IViewModule.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

// IViewModule forwarding to the controller provider.

namespace Vantrel::Modules::ViewModule
{
class ViewModule final : public IViewModule
{
  public:
    using Dependencies = Di::Inject<IControllerProvider>;
    explicit ViewModule(std::shared_ptr<IControllerProvider> provider) : _provider(std::move(provider)) {}

    using IViewModule::Get;
    using IViewModule::Load;
    // The base's Get<T> ends up here with T's type id and matcher, then casts the returned
    // reference to T.
    IController& Get(Di::TypeId type, ControllerMatcher matches) override
    {
        return _provider->ProvideController(type, matches);
    }
    void Load(Di::TypeId type) override
    {
        // Thrown before Load<T> reaches its own throw, so the caller gets this message, which
        // names the type.
        throw NotImplementedError("Loading a view is not supported: " + std::string(type.FullName()));
    }

  private:
    std::shared_ptr<IControllerProvider> _provider;
};
} // namespace Vantrel::Modules::ViewModule
