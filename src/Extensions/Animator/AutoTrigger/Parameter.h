#pragma once

#include "engine/Animation/AnimatorControllerParameterType.h"

#include <string>

// One animator parameter as scene data: its name, its type (stored as the engine's number) and its
// value as text (ignored for triggers).

namespace Extensions::Animator::AutoTrigger
{
struct Parameter
{
    std::string Name;
    Engine::Animation::AnimatorControllerParameterType Type =
        Engine::Animation::AnimatorControllerParameterType::Bool;
    std::string Value;
};
} // namespace Extensions::Animator::AutoTrigger
