#pragma once

#include "Extensions/Animator/AutoTrigger/Parameter.h"
#include "Extensions/ITokenSource.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"
#include "runtime/Async/CancellationTokenSource.h"

#include <vector>

// A scene component that applies a list of animator parameters, in list order, each time it is
// enabled, as soon as its animator is initialised and active. Disabling or destroying it first
// cancels a wait still in progress, so nothing is applied after that. With no animator given, it
// uses the animator on its own object. A bad value ends the run through the unobserved-error
// handler; a cancellation ends it silently. The animator must outlive the component.

namespace Extensions::Animator::AutoTrigger
{
class AnimatorAutoTrigger : public Engine::Scene::Component
{
  public:
    explicit AnimatorAutoTrigger(std::vector<Parameter> parameters,
                                 Engine::Animation::Animator* animator = nullptr)
        : Animator(animator), Parameters(std::move(parameters))
    {
    }
    ~AnimatorAutoTrigger() override { Cleanup(); }

    Engine::Animation::Animator* Animator;
    std::vector<Parameter> Parameters;

  protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Cleanup(); }
    void OnDestroyed() override;

  private:
    void Cleanup();

    ::Async::CancellationTokenSource _destroySource;
    ITokenSource* _disposable = nullptr;
};
} // namespace Extensions::Animator::AutoTrigger
