#pragma once

// The points of a frame at which the frame scheduler resumes waiting coroutines, in frame order,
// and the clocks that delays count.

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
} // namespace Async
