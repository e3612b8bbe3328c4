#pragma once

#include "runtime/Tween/Ease.h"
#include "runtime/Tween/ITweenCore.h"
#include "runtime/Tween/LoopType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// The manager's record of one tween or sequence. Records live in the manager's pools and are
// reused; handles reach them by index and check the generation.

namespace Tween::Detail
{
inline constexpr std::uint32_t NoNode = std::numeric_limits<std::uint32_t>::max();

enum class NodeKind : std::uint8_t
{
    Tweener,
    Sequence,
};

// One entry of a sequence's timeline: a nested tween or sequence, or a callback (an index into the
// sequence's callbacks, kept apart so that the timeline stays small).
struct SequenceItem
{
    float Start = 0.0f;
    std::uint32_t Child = NoNode;
    std::uint32_t Callback = NoNode;
};

// The fields every frame reads come first, so that advancing a running tween touches one cache
// line of its record.
struct Node
{
    NodeKind Kind = NodeKind::Tweener;
    bool InUse = false;
    bool Killed = false;
    bool Started = false;
    bool Complete = false;
    bool RealTime = false;
    bool Playing = true;
    LoopType Loop = LoopType::Restart;
    std::uint32_t Generation = 0;
    std::uint32_t Parent = NoNode;
    Ease EaseType = DefaultEase;
    int Loops = 1;
    // Length of one cycle in seconds.
    float Duration = 0.0f;

    // Progress: seconds run over all cycles, finished cycles, position in the current cycle
    // (eased for sequences).
    float Elapsed = 0.0f;
    int CompletedLoops = 0;
    float Position = 0.0f;

    std::unique_ptr<ITweenCore> Core;
    std::vector<SequenceItem> Items;
    std::vector<std::function<void()>> Callbacks;
    // Sequences: items before this index that are callbacks have run in the current cycle.
    std::size_t NextItem = 0;

    const void* Target = nullptr;
    float LastTweenStart = 0.0f;

    std::function<void()> OnComplete;
    std::function<void()> OnKill;
    std::vector<std::function<void()>> EndListeners;
};
} // namespace Tween::Detail
