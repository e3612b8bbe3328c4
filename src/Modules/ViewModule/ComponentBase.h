#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Extensions/DisposableCollection.h"
#include "Extensions/ITokenSource.h"
#include "engine/Scene/Component.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CancellationTokenSource.h"

// The base of the game's scene components. It gives each component
//   - DestroyToken, cancelled when the component is destroyed;
//   - DisableToken, one per activation, cancelled when the component is deactivated (and so also
//     when it is destroyed, which deactivates first); re-activation makes a fresh one;
//   - DisableDisposables, cleared at every deactivation, and DestroyDisposables, disposed at
//     destruction;
// and four hooks, OnCreation, OnActivation, OnDeactivation and OnDestruction, which the engine's
// created, enabled, disabled and destroyed callbacks run. An override calls the base hook.
//
// If disposing a collection throws, the rest of the step still runs (the token source of the
// activation is still given back, the destroy collection is still disposed) and the first error
// reaches the caller of the hook afterwards. When the engine runs a hook, that error goes to the
// unobserved-error handler instead: an error thrown into the scene's callbacks would stop the
// scene's own bookkeeping half-way (and with it the destruction that follows a deactivation).
// Main thread only.

namespace Vantrel::Modules::ViewModule
{
class ComponentBase : public Engine::Scene::Component, public Core::DI::IInjectedComponent
{
  public:
    ComponentBase() = default;
    ~ComponentBase() override;

    void InjectDependencies(Di::DiContainer&) override {}

    // A default (never cancelled) token until the component has been created.
    const Async::CancellationToken& DestroyToken() const noexcept { return _destroyToken; }
    // Only while the component is active; asking at another time is a programming error.
    Async::CancellationToken DisableToken() const;
    Extensions::IDisposableCollection& DisableDisposables() noexcept { return _disableDisposables; }
    Extensions::IDisposableCollection& DestroyDisposables() noexcept { return _destroyDisposables; }

  protected:
    virtual void OnCreation();
    virtual void OnActivation();
    virtual void OnDeactivation();
    virtual void OnDestruction();

  private:
    void OnCreated() final;
    void OnEnabled() final;
    void OnDisabled() final;
    void OnDestroyed() final;
    void ReleaseDisableTokenSource();

    Async::CancellationTokenSource _destroySource;
    Async::CancellationToken _destroyToken;
    Extensions::ITokenSource* _disableTokenSource = nullptr; // lent by the pool, given back on dispose
    Extensions::DisposableCollection _disableDisposables;
    Extensions::DisposableCollection _destroyDisposables;
};
} // namespace Vantrel::Modules::ViewModule
