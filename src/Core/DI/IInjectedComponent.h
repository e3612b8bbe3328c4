#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "runtime/Di/DiContainer.h"

// A scene component that takes dependencies from the container. The scene's injector (made by
// MakeSceneInjector) calls InjectDependencies once per component, before its OnCreated. The
// override names the component's most derived type, so that the container sees the right receiver
// (which matters for bindings made only for certain components):
//
//   void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }
//
// with the class's `using InjectMethod = Di::Inject<...>;` and `void Construct(...)` (Inject.h).

namespace Vantrel::Core::DI
{
class IInjectedComponent
{
  public:
    virtual ~IInjectedComponent() = default;
    virtual void InjectDependencies(Di::DiContainer& container) = 0;
};

// The container must outlive the scene.
inline Engine::Scene::Scene::Injector MakeSceneInjector(Di::DiContainer& container)
{
    return [&container](Engine::Scene::Component& component)
    {
        if (auto* injected = dynamic_cast<IInjectedComponent*>(&component))
        {
            injected->InjectDependencies(container);
        }
    };
}
} // namespace Vantrel::Core::DI
