#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/StateMachineBehaviour.h"

// Attached to an animator's resting state: entering it puts the animator to sleep (cull
// completely), so it is not evaluated while nothing is shown. The next setter of
// Culling::AnimatorExtensions wakes it.

namespace Extensions::Animator::Culling
{
class CullState final : public Engine::Animation::StateMachineBehaviour
{
  public:
    void OnStateEnter(Engine::Animation::Animator& animator,
                      const Engine::Animation::AnimatorStateInfo& /*state*/, int /*layerIndex*/) override
    {
        animator.SetCullingMode(Engine::Animation::AnimatorCullingMode::CullCompletely);
    }
};
} // namespace Extensions::Animator::Culling
