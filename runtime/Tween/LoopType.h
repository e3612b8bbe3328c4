#pragma once

// How a looping tween or sequence begins its next cycle: Restart goes back to the values it
// started from; Incremental carries on from where the cycle ended, adding the same change again.

namespace Tween
{
enum class LoopType
{
    Restart,
    Incremental,
};

// Loop count meaning "until killed or completed".
inline constexpr int InfiniteLoops = -1;
} // namespace Tween
