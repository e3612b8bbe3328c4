#pragma once

// The six passes a container runs over its lifetime contracts, in the order of a run:
// Initialize once, then Tick, LateTick and FixedTick every frame, then Dispose and LateDispose
// once. Execution orders may be set for one pass or for all of them.

namespace Di
{
enum class LifetimePass
{
    Initialize,
    Tick,
    LateTick,
    FixedTick,
    Dispose,
    LateDispose,
};
} // namespace Di
