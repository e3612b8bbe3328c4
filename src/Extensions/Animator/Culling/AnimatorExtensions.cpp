/*
 * Parameter setters that first make sure the animator is not in the mode where culling stops it
 * completely, since such an animator would not act on the new value while out of view. Each setter
 * exists by name and by id, and both run the same check before the write.
 */
#include "Extensions/Animator/Culling/AnimatorExtensions.h"

namespace Extensions::Animator::Culling
{
using Engine::Animation::AnimatorCullingMode;

// Only CullCompletely is replaced; other modes stay as they are. The change is lasting: nothing
// here restores the old mode after the write.
void CullCheck(Engine::Animation::Animator& animator)
{
    if (animator.CullingMode() == AnimatorCullingMode::CullCompletely)
    {
        animator.SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
    }
}

void SetFloatCull(Engine::Animation::Animator& animator, std::string_view name, float value)
{
    CullCheck(animator);
    animator.SetFloat(name, value);
}

void SetFloatCull(Engine::Animation::Animator& animator, std::int32_t id, float value)
{
    CullCheck(animator);
    animator.SetFloat(id, value);
}

void SetIntegerCull(Engine::Animation::Animator& animator, std::string_view name, int value)
{
    CullCheck(animator);
    animator.SetInteger(name, value);
}

void SetIntegerCull(Engine::Animation::Animator& animator, std::int32_t id, int value)
{
    CullCheck(animator);
    animator.SetInteger(id, value);
}

// Wakes the animator even if the value equals the current one, as the two are not compared.
void SetBoolCull(Engine::Animation::Animator& animator, std::string_view name, bool value)
{
    CullCheck(animator);
    animator.SetBool(name, value);
}

void SetBoolCull(Engine::Animation::Animator& animator, std::int32_t id, bool value)
{
    CullCheck(animator);
    animator.SetBool(id, value);
}

void SetTriggerCull(Engine::Animation::Animator& animator, std::string_view name)
{
    CullCheck(animator);
    animator.SetTrigger(name);
}

void SetTriggerCull(Engine::Animation::Animator& animator, std::int32_t id)
{
    CullCheck(animator);
    // By now the animator is out of CullCompletely, so its next update can consume the trigger.
    animator.SetTrigger(id);
}
} // namespace Extensions::Animator::Culling
