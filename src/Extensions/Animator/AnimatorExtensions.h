#pragma once

#include "Extensions/Animator/AutoTrigger/Parameter.h"
#include "engine/Animation/Animator.h"

// Applies one parameter record to an animator: Float and Int values are parsed as invariant
// numbers, Bool as the word true or false in any letter case, and a Trigger ignores its value.
// A value that does not parse throws FormatError; a type outside those four throws
// ArgumentOutOfRangeError.

namespace Extensions::Animator::AnimatorExtensions
{
void SetParameter(Engine::Animation::Animator& animator, const AutoTrigger::Parameter& param);
} // namespace Extensions::Animator::AnimatorExtensions
