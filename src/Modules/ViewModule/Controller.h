#pragma once

#include "Modules/ViewModule/ComponentBase.h"
#include "Modules/ViewModule/IController.h"
#include "Modules/ViewModule/IControllerRegistry.h"
#include "engine/Scene/GameObject.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The logic side of a screen or popup, paired on one scene object with its view (TView, the view
// interface). A controller registers with the view module when it is injected and unregisters when
// it is destroyed, so IViewModule::Get finds it exactly in that window. A concrete controller that
// takes more dependencies overrides InjectDependencies, calling this one first.

namespace Vantrel::Modules::ViewModule
{
template <typename TView> class Controller : public ComponentBase, public IController
{
  public:
    using InjectMethod = Di::Inject<IControllerRegistry>;

    ~Controller() override { Unregister(); }

    void Construct(std::shared_ptr<IControllerRegistry> registry)
    {
        Unregister();
        _registry = std::move(registry);
        _registry->AddController(*this);
    }

    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    // The view on the same object, looked up once; null once this controller has been destroyed.
    TView* View()
    {
        if (_destroyed)
        {
            return nullptr;
        }
        if (_view == nullptr)
        {
            _view = GetGameObject().template GetComponent<TView>();
        }
        return _view;
    }

  protected:
    void OnDestruction() override
    {
        _destroyed = true;
        _view = nullptr;
        struct UnregisterOnExit
        {
            Controller& Owner;
            ~UnregisterOnExit() { Owner.Unregister(); }
        } unregister{*this};
        ComponentBase::OnDestruction();
    }

  private:
    void Unregister() noexcept
    {
        if (auto registry = std::move(_registry))
        {
            registry->RemoveController(*this);
        }
    }

    std::shared_ptr<IControllerRegistry> _registry;
    TView* _view = nullptr;
    bool _destroyed = false;
};
} // namespace Vantrel::Modules::ViewModule
