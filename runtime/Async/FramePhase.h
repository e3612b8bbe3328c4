#pragma once

// The points of a frame at which the frame scheduler resumes waiting coroutines, in frame order,
// the clocks that delays count, and what can change a condition wait's answer.

namespace Async
{
enum class FramePhase
{
    Update,
    LateUpdate,
    EndOfFrame,
};

enum class TimeKind
{
    // Game time: the frames' scaled deltas; a time scale of zero stops it.
    Scaled,
    // The frames' unscaled deltas.
    Real,
};

enum class ConditionChanges
{
    // Anything may make it come true: a loop that sleeps between frames wakes now and then to test it.
    Anything,
    // Only input (a key, a pointer) can, and input brings a frame of its own: no wake to test it.
    OnlyWithInput,
};
} // namespace Async
