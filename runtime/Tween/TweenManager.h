#pragma once

#include "runtime/Tween/Detail/Node.h"
#include "runtime/Tween/ITweenCore.h"
#include "runtime/Tween/Sequence.h"
#include "runtime/Tween/Tweener.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Owns and advances every tween and sequence. The frame loop calls Update once per frame with the
// frame's scaled and unscaled deltas; nothing here keeps global state, so a test makes its own
// manager and drives it with chosen deltas.
//
// New tweens and sequences play from their creation: they start (capture their start values) on
// the next Update. Records are pooled: SetCapacity pre-allocates them, and the pools grow when
// more are alive at once, so a frame that only advances running tweens allocates nothing.
//
// Main thread only. Callbacks run inside Update (or inside Complete/Kill) and may create, kill or
// complete any tween, their own included; records freed meanwhile are reclaimed once the outermost
// call returns.

namespace Tween
{
class TweenManager
{
  public:
    explicit TweenManager(std::size_t tweenCapacity = 64, std::size_t sequenceCapacity = 16);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Pre-allocates records for this many tweens and sequences alive at once. Never shrinks.
    void SetCapacity(std::size_t tweens, std::size_t sequences);
    std::size_t TweenCapacity() const noexcept { return _tweenCapacity; }
    std::size_t SequenceCapacity() const noexcept { return _sequenceCapacity; }

    // Tweens and sequences alive at top level (nested ones count with their sequence).
    std::size_t ActiveCount() const noexcept;

    Tweener CreateTweener(std::unique_ptr<ITweenCore> core, float duration);
    Sequence CreateSequence();

    // Advances every playing top-level tween: by scaledDelta, or by unscaledDelta for real-time ones.
    void Update(float scaledDelta, float unscaledDelta);
    void Update(float delta) { Update(delta, delta); }

    // Kills every top-level tween and sequence whose target is target (completing them first when
    // complete is set) and returns how many. A tween with that target nested inside a sequence is
    // cut off instead: it stops writing while its sequence runs on.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);

  private:
    friend class Handle;
    friend class Tweener;
    friend class Sequence;

    Detail::Node* Find(std::uint32_t index, std::uint32_t generation) noexcept;
    std::uint32_t Allocate(Detail::NodeKind kind);
    void Grow(Detail::NodeKind kind, std::size_t count);

    void Play(Detail::Node& node);
    void Complete(std::uint32_t index);
    void Kill(std::uint32_t index, bool runKillCallback);
    void Finish(std::uint32_t index);
    void Reclaim();

    // Timeline.
    void Advance(std::uint32_t index, float delta);
    void GotoElapsed(std::uint32_t index, float elapsed);
    void RenderCycle(std::uint32_t index, float position);
    void BeginCycle(std::uint32_t index);
    void Rewind(std::uint32_t index);
    void ResetTiming(Detail::Node& node);
    void RefreshDuration(std::uint32_t index);
    void CutOff(std::uint32_t index);
    void Release(std::uint32_t index);
    int EffectiveLoops(const Detail::Node& node) const noexcept;
    void ShiftNode(std::uint32_t index, int cycles);
    void ApplyCore(std::uint32_t index, float k);
    float TotalDuration(const Detail::Node& node) const noexcept;
    bool Gone(std::uint32_t index, std::uint32_t generation) const noexcept;

    void AddItem(std::uint32_t sequence, std::uint32_t generation, float time, const Handle* tween,
                 std::function<void()> callback, bool join);

    // Records are made in blocks (Grow) and never move, so a record stays where it is while
    // callbacks make more; _nodes reaches them by index.
    std::vector<std::unique_ptr<Detail::Node[]>> _blocks;
    std::vector<Detail::Node*> _nodes;
    // A tween was nested since _active was last compacted: it is still listed there.
    bool _activeHasNested = false;
    std::vector<std::uint32_t> _freeTweeners;
    std::vector<std::uint32_t> _freeSequences;
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _pendingFree;
    std::size_t _tweenCapacity = 0;
    std::size_t _sequenceCapacity = 0;
    int _depth = 0;
};
} // namespace Tween
