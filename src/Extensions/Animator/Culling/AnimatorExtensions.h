#pragma once

#include "engine/Animation/Animator.h"

#include <cstdint>
#include <string_view>

// Parameter setters that first wake an animator put to sleep by culling (CullState does that on a
// resting state): CullCheck switches a cull-completely animator to always-animate and leaves any
// other mode alone. The mode is not restored afterwards.

namespace Extensions::Animator::Culling
{
void CullCheck(Engine::Animation::Animator& animator);

void SetFloatCull(Engine::Animation::Animator& animator, std::string_view name, float value);
void SetFloatCull(Engine::Animation::Animator& animator, std::int32_t id, float value);
void SetIntegerCull(Engine::Animation::Animator& animator, std::string_view name, int value);
void SetIntegerCull(Engine::Animation::Animator& animator, std::int32_t id, int value);
void SetBoolCull(Engine::Animation::Animator& animator, std::string_view name, bool value);
void SetBoolCull(Engine::Animation::Animator& animator, std::int32_t id, bool value);
void SetTriggerCull(Engine::Animation::Animator& animator, std::string_view name);
void SetTriggerCull(Engine::Animation::Animator& animator, std::int32_t id);
} // namespace Extensions::Animator::Culling
