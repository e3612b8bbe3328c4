#pragma once

// Which state callback an await listens to.

namespace Extensions::Animator
{
enum class AnimatorState
{
    Enter = 0,
    Update = 1,
    Exit = 2,
};
} // namespace Extensions::Animator
