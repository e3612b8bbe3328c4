#pragma once

#include "engine/Scene/Scene.h"
#include "runtime/Lifetime/Subscription.h"
#include "runtime/Tween/TweenManager.h"

// Keeps tweens from writing into destroyed scene objects: while the binding lives, every object the
// scene frees has the tweens targeting it, its transform or one of its components killed first
// (without completing them; their OnKill runs while the object still exists). A tween with such a
// target nested in a sequence is cut off and the sequence runs on. Tweens aimed at a component that
// is destroyed on its own, while its object lives, must be killed by that component.
//
// The scene and the manager must outlive the binding.

namespace Engine::Tween
{
class TweenSceneBinding
{
  public:
    TweenSceneBinding(Scene::Scene& scene, ::Tween::TweenManager& manager);

  private:
    Lifetime::Subscription _subscription;
};
} // namespace Engine::Tween
