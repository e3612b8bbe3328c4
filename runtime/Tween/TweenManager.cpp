/*
 * Runs tweens and sequences from pools of reusable records. Allocate hands a record out, Update
 * advances it, and Finish or Kill passes it to Release, which queues it until Reclaim puts it back
 * on its free list. Time flows downwards: GotoElapsed splits elapsed seconds into cycles, and
 * RenderCycle eases the position within one cycle, then writes through the core or sends local
 * times on to nested records. User callbacks may re-enter the manager, so the timeline code checks
 * Gone after running them before it touches the record again. The handle methods at the end
 * resolve index and generation to a record first.
 */
#include "runtime/Tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Tween
{
using Detail::Node;
using Detail::NodeKind;
using Detail::NoNode;

namespace
{
// Counts nested manager calls so that records freed under a running callback are reclaimed only
// once nothing on the stack can still be looking at them.
class DepthGuard
{
  public:
    explicit DepthGuard(int& depth) : _depth(depth) { ++_depth; }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    int& _depth;
};

bool TargetAlive(const ITweenCore& core)
{
    return !core.WatchesTarget() || core.IsTargetAlive();
}

// The action is emptied before it runs, so a re-entrant call finds nothing left to run.
template <typename F> void RunOnce(F& action)
{
    if (auto run = std::exchange(action, nullptr))
    {
        run();
    }
}
} // namespace

TweenManager::TweenManager(std::size_t tweenCapacity, std::size_t sequenceCapacity)
{
    SetCapacity(tweenCapacity, sequenceCapacity);
}

// Records still alive are destroyed with their callbacks and end listeners unrun, so whoever
// awaits them is dropped without being resumed.
TweenManager::~TweenManager() = default;

// Capacities only grow; a request at or below the present size adds no records.
void TweenManager::SetCapacity(std::size_t tweens, std::size_t sequences)
{
    if (tweens > _tweenCapacity)
    {
        Grow(NodeKind::Tweener, tweens - _tweenCapacity);
    }
    if (sequences > _sequenceCapacity)
    {
        Grow(NodeKind::Sequence, sequences - _sequenceCapacity);
    }
    _active.reserve(_tweenCapacity + _sequenceCapacity);
    _pendingFree.reserve(_tweenCapacity + _sequenceCapacity);
}

void TweenManager::Grow(NodeKind kind, std::size_t count)
{
    auto& freeList = kind == NodeKind::Tweener ? _freeTweeners : _freeSequences;
    auto& capacity = kind == NodeKind::Tweener ? _tweenCapacity : _sequenceCapacity;
    _nodes.reserve(_nodes.size() + count);
    freeList.reserve(capacity + count);
    // Records live in blocks that never move, and the node list holds only pointers to them. A
    // Node reference held across a callback therefore stays valid even if that callback creates
    // tweens and grows the pool.
    auto block = std::make_unique<Node[]>(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        Node& node = block[i];
        node.Kind = kind;
        if (kind == NodeKind::Sequence)
        {
            node.Items.reserve(8);
            node.Callbacks.reserve(4);
        }
        freeList.push_back(static_cast<std::uint32_t>(_nodes.size()));
        _nodes.push_back(&node);
    }
    _blocks.push_back(std::move(block));
    capacity += count;
}

std::uint32_t TweenManager::Allocate(NodeKind kind)
{
    auto& freeList = kind == NodeKind::Tweener ? _freeTweeners : _freeSequences;
    if (freeList.empty())
    {
        const std::size_t capacity = kind == NodeKind::Tweener ? _tweenCapacity : _sequenceCapacity;
        // Doubles the pool, starting from 8: 0, 8, 16, 32 and so on.
        Grow(kind, std::max<std::size_t>(8, capacity));
        _active.reserve(_tweenCapacity + _sequenceCapacity);
        _pendingFree.reserve(_tweenCapacity + _sequenceCapacity);
    }
    const std::uint32_t index = freeList.back();
    freeList.pop_back();
    Node& node = *_nodes[index];
    // The generation is deliberately not reset here. It was raised when the previous use ended,
    // which is what makes old handles to this record fail in Find. The core, items and callbacks
    // need no reset either, as Reclaim has emptied them.
    node.InUse = true;
    node.Killed = false;
    node.Parent = NoNode;
    node.Target = nullptr;
    node.EaseType = kind == NodeKind::Tweener ? DefaultEase : Ease::Linear;
    node.RealTime = false;
    node.Playing = true;
    node.Loops = 1;
    node.Loop = LoopType::Restart;
    node.Duration = 0.0f;
    node.Started = false;
    node.LastTweenStart = 0.0f;
    ResetTiming(node);
    _active.push_back(index);
    return index;
}

Node* TweenManager::Find(std::uint32_t index, std::uint32_t generation) noexcept
{
    if (index >= _nodes.size())
    {
        return nullptr;
    }
    Node& node = *_nodes[index];
    // The generation tells this use of the record from earlier ones: a handle made at generation 3
    // finds nothing once the tween has ended and the record counts 4.
    return node.InUse && !node.Killed && node.Generation == generation ? &node : nullptr;
}

// Asked after callbacks have run, with an index that was valid before them. A record that was
// killed, freed or handed out again in the meantime counts as gone.
bool TweenManager::Gone(std::uint32_t index, std::uint32_t generation) const noexcept
{
    const Node& node = *_nodes[index];
    return !node.InUse || node.Killed || node.Generation != generation;
}

std::size_t TweenManager::ActiveCount() const noexcept
{
    return static_cast<std::size_t>(std::count_if(_active.begin(), _active.end(),
                                                  [this](std::uint32_t index)
                                                  {
                                                      const Node& node = *_nodes[index];
                                                      // The list may still hold killed records until
                                                      // Reclaim and nested ones until the next Update, so
                                                      // both are filtered out here.
                                                      return node.InUse && !node.Killed &&
                                                             node.Parent == NoNode;
                                                  }));
}

Tweener TweenManager::CreateTweener(std::unique_ptr<ITweenCore> core, float duration)
{
    const std::uint32_t index = Allocate(NodeKind::Tweener);
    Node& node = *_nodes[index];
    node.Core = std::move(core);
    // A duration of 0 is allowed: the first advance then writes the end value and finishes the
    // tween. The start value is not read here but on that first advance.
    node.Duration = std::max(0.0f, duration);
    return Tweener(this, index, node.Generation);
}

Sequence TweenManager::CreateSequence()
{
    const std::uint32_t index = Allocate(NodeKind::Sequence);
    return Sequence(this, index, _nodes[index]->Generation);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta)
{
    // Only the outermost call may compact the list; erasing under a running walk would move
    // entries past its index.
    if (_activeHasNested && _depth == 0)
    {
        // Nested tweens run with their sequence: keep them out of the walk below.
        std::erase_if(_active, [this](std::uint32_t index) { return _nodes[index]->Parent != NoNode; });
        _activeHasNested = false;
    }
    {
        DepthGuard guard(_depth);
        // Tweens created by callbacks during this update start on the next one.
        const std::size_t count = _active.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            // Read by index on each pass, because a callback that creates a tween may reallocate
            // the list.
            const std::uint32_t index = _active[i];
            Node& node = *_nodes[index];
            if (!node.InUse || node.Killed || node.Parent != NoNode || !node.Playing)
            {
                continue;
            }
            // Negative deltas count as 0, so time never runs backwards.
            const float delta = std::max(0.0f, node.RealTime ? unscaledDelta : scaledDelta);
            const float elapsed = node.Elapsed + delta;
            if (node.Started && node.CompletedLoops == 0 && elapsed < node.Duration)
            {
                // Running within its first cycle: the common case, straight to the timeline.
                const std::uint32_t generation = node.Generation;
                RenderCycle(index, elapsed);
                // A callback may have ended this tween; its record must not receive progress that
                // belongs to the ended use.
                if (!Gone(index, generation))
                {
                    node.Elapsed = elapsed;
                }
                continue;
            }
            Advance(index, delta);
        }
    }
    Reclaim();
}

int TweenManager::KillTarget(const void* target, bool complete)
{
    int killed = 0;
    {
        DepthGuard guard(_depth);
        for (std::size_t i = 0, count = _active.size(); i < count; ++i)
        {
            const std::uint32_t index = _active[i];
            const Node& node = *_nodes[index];
            if (!node.InUse || node.Killed || node.Parent != NoNode || node.Target != target)
            {
                continue;
            }
            ++killed;
            if (complete)
            {
                Complete(index);
            }
            else
            {
                Kill(index, true);
            }
        }
        // Nested tweens are looked up among all records because Update drops them from the active
        // list. They cannot be killed on their own, so they lose only their cores and are not part
        // of the returned count.
        for (std::size_t index = 0; index < _nodes.size(); ++index)
        {
            const Node& node = *_nodes[index];
            if (node.InUse && !node.Killed && node.Parent != NoNode && node.Target == target)
            {
                CutOff(static_cast<std::uint32_t>(index));
            }
        }
    }
    Reclaim();
    return killed;
}

void TweenManager::KillAll(bool complete)
{
    {
        DepthGuard guard(_depth);
        for (std::size_t i = 0, count = _active.size(); i < count; ++i)
        {
            const std::uint32_t index = _active[i];
            const Node& node = *_nodes[index];
            // Nested records are passed over because Release frees them together with their
            // sequence.
            if (!node.InUse || node.Killed || node.Parent != NoNode)
            {
                continue;
            }
            if (complete)
            {
                Complete(index);
            }
            else
            {
                Kill(index, true);
            }
        }
    }
    Reclaim();
}

// Takes the cores from a record and everything nested in it. Nothing is written any more, but the
// records stay in place, so the enclosing sequence keeps its length and its callbacks.
void TweenManager::CutOff(std::uint32_t index)
{
    Node& node = *_nodes[index];
    node.Core.reset();
    for (const auto& item : node.Items)
    {
        if (item.Child != NoNode)
        {
            CutOff(item.Child);
        }
    }
}

void TweenManager::Complete(std::uint32_t index)
{
    DepthGuard guard(_depth);
    Node& node = *_nodes[index];
    if (!node.InUse || node.Killed)
    {
        return;
    }
    if (EffectiveLoops(node) < 0)
    {
        // Makes the current cycle the last one: after 4 finished cycles the count becomes 5.
        // Without this the total would be infinite and GotoElapsed would have no end to reach.
        node.Loops = node.CompletedLoops + 1;
    }
    // Larger than any real length, so GotoElapsed cuts it down to the total and plays through
    // every remaining cycle.
    GotoElapsed(index, std::numeric_limits<float>::max());
}

void TweenManager::Kill(std::uint32_t index, bool runKillCallback)
{
    DepthGuard guard(_depth);
    Node& node = *_nodes[index];
    if (!node.InUse || node.Killed)
    {
        return;
    }
    auto onKill = std::exchange(node.OnKill, nullptr);
    node.OnComplete = nullptr;
    // The record is marked dead before the callback runs. Handles already read as inactive inside
    // OnKill, so killing the same tween from there does nothing, and an end listener added there
    // runs at once.
    ++node.Generation;
    node.Killed = true;
    if (runKillCallback && onKill)
    {
        onKill();
    }
    Release(index);
}

void TweenManager::Finish(std::uint32_t index)
{
    DepthGuard guard(_depth);
    Node& node = *_nodes[index];
    auto onComplete = std::exchange(node.OnComplete, nullptr);
    // Completion and killing exclude each other: whichever comes first discards the other's
    // callback.
    node.OnKill = nullptr;
    ++node.Generation;
    node.Killed = true;
    if (onComplete)
    {
        onComplete();
    }
    Release(index);
}

void TweenManager::Release(std::uint32_t index)
{
    Node& node = *_nodes[index];
    // Finish and Kill have already raised the generation; only children released along with their
    // sequence still need it here.
    if (!node.Killed)
    {
        ++node.Generation;
        node.Killed = true;
    }
    // Each record may be queued once per use, or it would land on the free list twice. The Killed
    // checks in the callers and in the child loop below ensure that.
    _pendingFree.push_back(index);
    // Moved out first, so the walk does not depend on the record while listeners run.
    auto listeners = std::move(node.EndListeners);
    node.EndListeners.clear();
    for (auto& listener : listeners)
    {
        listener();
    }
    // Children end with their sequence: their end listeners run, but their own OnKill does not.
    for (std::size_t i = 0; i < node.Items.size(); ++i)
    {
        const std::uint32_t child = node.Items[i].Child;
        if (child != NoNode && !_nodes[child]->Killed)
        {
            Release(child);
        }
    }
}

void TweenManager::Reclaim()
{
    // With calls still on the stack the queue is left for the outermost one. Callers therefore let
    // their DepthGuard go out of scope before they come here.
    if (_depth > 0 || _pendingFree.empty())
    {
        return;
    }
    // Compact first: a reclaimed record may be handed out again and must not appear twice.
    std::erase_if(_active,
                  [this](std::uint32_t index)
                  {
                      const Node& node = *_nodes[index];
                      return !node.InUse || node.Killed || node.Parent != NoNode;
                  });
    // Destroying cores and callbacks may run arbitrary destructors; keep them out of the lists.
    DepthGuard guard(_depth);
    for (std::size_t i = 0; i < _pendingFree.size(); ++i)
    {
        Node& node = *_nodes[_pendingFree[i]];
        node.Core.reset();
        node.Items.clear();
        node.Callbacks.clear();
        node.OnComplete = nullptr;
        node.OnKill = nullptr;
        node.EndListeners.clear();
        node.InUse = false;
        (node.Kind == NodeKind::Tweener ? _freeTweeners : _freeSequences).push_back(_pendingFree[i]);
    }
    _pendingFree.clear();
}

void TweenManager::Play(Node& node)
{
    node.Playing = true;
}

int TweenManager::EffectiveLoops(const Node& node) const noexcept
{
    // A zero-length cycle would never move time forward, so looping it could not end; it counts as
    // a single cycle.
    if (node.Duration <= 0.0f)
    {
        return 1;
    }
    if (node.Loops < 0)
    {
        // A nested tween that loops forever would give its sequence an infinite length, so it
        // plays once instead.
        return node.Parent == NoNode ? -1 : 1;
    }
    return std::max(1, node.Loops);
}

float TweenManager::TotalDuration(const Node& node) const noexcept
{
    const int loops = EffectiveLoops(node);
    return loops < 0 ? std::numeric_limits<float>::infinity() : node.Duration * static_cast<float>(loops);
}

void TweenManager::ResetTiming(Node& node)
{
    node.Elapsed = 0.0f;
    node.CompletedLoops = 0;
    node.Position = 0.0f;
    node.Complete = false;
    node.NextItem = 0;
}

// Children first, then the sequence itself, so changes made to nested items after they were added
// still count. A child of 2 seconds placed at 1 and later set to 3 loops stretches the sequence to
// 1 + 6 = 7. The length only grows here, which keeps intervals appended at the end.
void TweenManager::RefreshDuration(std::uint32_t index)
{
    Node& node = *_nodes[index];
    for (const auto& item : node.Items)
    {
        if (item.Child != NoNode)
        {
            RefreshDuration(item.Child);
            node.Duration = std::max(node.Duration, item.Start + TotalDuration(*_nodes[item.Child]));
        }
    }
}

void TweenManager::Advance(std::uint32_t index, float delta)
{
    const Node& node = *_nodes[index];
    GotoElapsed(index, node.Elapsed + std::max(0.0f, delta));
}

// Moves a record to an absolute elapsed time, playing each cycle end on the way so that a long
// frame skips nothing. With a duration of 1 and 3 loops, going from 0.9 to 2.4 renders the end of
// the first cycle, the end of the second, and then position 0.4 of the third.
void TweenManager::GotoElapsed(std::uint32_t index, float elapsed)
{
    Node& node = *_nodes[index];
    const std::uint32_t generation = node.Generation;
    if (!node.Started)
    {
        // Set before anything else runs, because AddItem refuses changes from here on, including
        // those from callbacks of this same advance.
        node.Started = true;
        if (node.Kind == NodeKind::Sequence)
        {
            RefreshDuration(index);
        }
        else if (node.Core)
        {
            if (!TargetAlive(*node.Core))
            {
                // ApplyCore sees the dead target as well, drops the core and, for a tween that is
                // not nested, kills it; the start value is never read.
                ApplyCore(index, 0.0f);
                return;
            }
            node.Core->Capture();
        }
    }
    if (node.CompletedLoops == 0 && elapsed < node.Duration)
    {
        // Within the first cycle, the common case of every frame: nothing ends or loops.
        RenderCycle(index, elapsed);
        if (!Gone(index, generation))
        {
            node.Elapsed = elapsed;
        }
        return;
    }
    const float total = TotalDuration(node);
    const float target = std::min(elapsed, total);
    const int loops = EffectiveLoops(node);
    while (true)
    {
        const float cycleStart = static_cast<float>(node.CompletedLoops) * node.Duration;
        const float cycleEnd = cycleStart + node.Duration;
        const bool last = loops >= 0 && node.CompletedLoops + 1 >= loops;
        // The second test ends the last cycle by comparing with the total, since rounding can put
        // the computed cycle end slightly above it.
        if (target < cycleEnd && !(last && target >= total))
        {
            RenderCycle(index, target - cycleStart);
            if (!Gone(index, generation))
            {
                node.Elapsed = target;
            }
            return;
        }
        RenderCycle(index, node.Duration);
        if (Gone(index, generation))
        {
            return;
        }
        // Raised only after the cycle's end is rendered, because ApplyCore uses this count as the
        // number of the cycle being drawn.
        ++node.CompletedLoops;
        node.Elapsed = cycleEnd;
        if (last)
        {
            // RenderCycle skips a completed child until ResetTiming clears the flag for the
            // sequence's next cycle.
            node.Complete = true;
            if (node.Parent == NoNode)
            {
                Finish(index);
            }
            else
            {
                // Copied rather than taken out, since a looping sequence plays this child again
                // and the callback has to run each time. The child is not freed here; that happens
                // when its sequence is released.
                auto onComplete = node.OnComplete;
                if (onComplete)
                {
                    onComplete();
                }
            }
            return;
        }
        BeginCycle(index);
        if (Gone(index, generation))
        {
            return;
        }
    }
}

void TweenManager::ApplyCore(std::uint32_t index, float k)
{
    Node& node = *_nodes[index];
    if (!node.Core)
    {
        return;
    }
    if (!TargetAlive(*node.Core))
    {
        // The object the tween writes into is gone: never touch it again. No kill callback runs
        // either, since it would most likely reach for that object too.
        node.Core.reset();
        // A nested tween only loses its core, and its sequence plays on without it.
        if (node.Parent == NoNode)
        {
            Kill(index, false);
        }
        return;
    }
    // Restarting loops draw each cycle from the same base; incremental ones add one change per
    // finished cycle.
    const int cycle = node.Loop == LoopType::Incremental ? node.CompletedLoops : 0;
    node.Core->Apply(k, cycle);
}

void TweenManager::RenderCycle(std::uint32_t index, float position)
{
    Node& node = *_nodes[index];
    // A zero duration counts as fully played, which also avoids dividing by zero.
    const float progress = node.Duration > 0.0f ? position / node.Duration : 1.0f;
    if (node.Kind == NodeKind::Tweener)
    {
        node.Position = position;
        ApplyCore(index, Evaluate(node.EaseType, progress));
        return;
    }
    const std::uint32_t generation = node.Generation;
    // The ease of a sequence bends its clock, not a value: with InQuad and 4 seconds, position 2
    // is progress 0.5, eased to 0.25, so the items see second 1.
    const float eased = node.Duration > 0.0f ? node.Duration * Evaluate(node.EaseType, progress) : 0.0f;
    for (std::size_t i = 0; i < node.Items.size(); ++i)
    {
        const Detail::SequenceItem& item = node.Items[i];
        // Items are sorted by start time, so nothing after this one is due either.
        if (item.Start > eased)
        {
            break;
        }
        if (item.Child == NoNode)
        {
            if (i >= node.NextItem)
            {
                // Advanced before the call: a callback that completes its own sequence re-enters
                // this loop, which then goes on with the items after it instead of running it
                // again.
                node.NextItem = i + 1;
                // Called in place: a callback that completes or kills this sequence only marks it
                // for freeing; its callbacks are destroyed by the Reclaim after the outermost call.
                if (const std::function<void()>& callback = node.Callbacks[item.Callback])
                {
                    callback();
                }
            }
        }
        else
        {
            Node& child = *_nodes[item.Child];
            const float local = eased - item.Start;
            if (child.Kind == NodeKind::Tweener && child.Started && child.CompletedLoops == 0 &&
                local < child.Duration && child.Core && TargetAlive(*child.Core))
            {
                // A nested tween in the middle of its first cycle, the case of nearly every tween in
                // nearly every frame: write its value straight away.
                child.Position = local;
                child.Elapsed = local;
                child.Core->Apply(Evaluate(child.EaseType, local / child.Duration), 0);
            }
            else if (!child.Complete)
            {
                // The local time may lie beyond the child's end, where GotoElapsed clamps it. That
                // is how a child still reaches its end value when a frame jumps over it.
                GotoElapsed(item.Child, local);
            }
        }
        // Either branch may have run user code that ended this sequence, and the remaining items
        // must then stay untouched.
        if (Gone(index, generation))
        {
            return;
        }
    }
    node.Position = eased;
}

void TweenManager::BeginCycle(std::uint32_t index)
{
    Node& node = *_nodes[index];
    node.Position = 0.0f;
    if (node.Kind == NodeKind::Tweener)
    {
        return;
    }
    // Lets the callbacks run again in the new cycle.
    node.NextItem = 0;
    if (node.Loop == LoopType::Restart)
    {
        // Latest first, so where several tweens animate one value the earliest start wins.
        for (std::size_t i = node.Items.size(); i-- > 0;)
        {
            if (node.Items[i].Child != NoNode)
            {
                Rewind(node.Items[i].Child);
            }
        }
        return;
    }
    for (const auto& item : node.Items)
    {
        if (item.Child != NoNode)
        {
            // Incremental cycles move each child's base on by the change it made, instead of
            // writing start values back.
            ShiftNode(item.Child, 1);
        }
    }
}

void TweenManager::Rewind(std::uint32_t index)
{
    Node& node = *_nodes[index];
    // Started is kept, so the child does not read its start value again but returns to the one it
    // captured first.
    ResetTiming(node);
    if (node.Kind == NodeKind::Tweener)
    {
        if (node.Started && node.Core && TargetAlive(*node.Core))
        {
            node.Core->Apply(0.0f, 0);
        }
        return;
    }
    for (std::size_t i = node.Items.size(); i-- > 0;)
    {
        if (node.Items[i].Child != NoNode)
        {
            Rewind(node.Items[i].Child);
        }
    }
}

void TweenManager::ShiftNode(std::uint32_t index, int cycles)
{
    Node& node = *_nodes[index];
    // One run of a node changes its value once per cycle when it loops incrementally, else once.
    const int runs = node.Loop == LoopType::Incremental ? std::max(1, EffectiveLoops(node)) : 1;
    ResetTiming(node);
    if (node.Kind == NodeKind::Tweener)
    {
        if (node.Core)
        {
            // A tween with 3 incremental cycles changes its value three times per run, so one
            // cycle of the sequence shifts it by 3.
            node.Core->Shift(cycles * runs);
        }
        return;
    }
    for (const auto& item : node.Items)
    {
        if (item.Child != NoNode)
        {
            ShiftNode(item.Child, cycles * runs);
        }
    }
}

void TweenManager::AddItem(std::uint32_t sequence, std::uint32_t generation, float time, const Handle* tween,
                           std::function<void()> callback, bool join)
{
    Node* owner = Find(sequence, generation);
    if (owner == nullptr)
    {
        return;
    }
    if (owner->Started)
    {
        throw std::logic_error("Tween::Sequence: items cannot be added once the sequence has started");
    }
    Detail::SequenceItem item;
    item.Start = std::max(0.0f, time);
    if (tween != nullptr)
    {
        // A handle of another manager is refused, since its index would name an unrelated record
        // here.
        Node* child = tween->_manager == this ? tween->Resolve() : nullptr;
        if (child == nullptr || child->Parent != NoNode || child->Started || tween->_index == sequence)
        {
            throw std::logic_error("Tween::Sequence: only an active tween that has not started can be added");
        }
        // Catches cycles through nesting: if A already holds B, adding A to B passes the checks
        // above, but A turns up among the parents of B.
        for (std::uint32_t up = owner->Parent; up != NoNode; up = _nodes[up]->Parent)
        {
            if (up == tween->_index)
            {
                throw std::logic_error("Tween::Sequence: a sequence cannot contain itself");
            }
        }
        if (join)
        {
            // Join ignores the given time; with no tween added before, the stored start is 0.
            item.Start = owner->LastTweenStart;
        }
        // Must precede TotalDuration below: only a record with a parent counts an endless loop as
        // one cycle, and without it the sequence would become infinitely long.
        child->Parent = sequence;
        _activeHasNested = true;
        item.Child = tween->_index;
        owner->LastTweenStart = item.Start;
        RefreshDuration(tween->_index);
        owner->Duration = std::max(owner->Duration, item.Start + TotalDuration(*child));
    }
    else
    {
        item.Callback = static_cast<std::uint32_t>(owner->Callbacks.size());
        owner->Callbacks.push_back(std::move(callback));
        // A callback placed past the end lengthens the sequence, so that its time is reached.
        owner->Duration = std::max(owner->Duration, item.Start);
    }
    // Inserted behind items with the same start, so equal times play in the order they were added.
    // RenderCycle relies on this sorting.
    const auto at =
        std::upper_bound(owner->Items.begin(), owner->Items.end(), item.Start,
                         [](float start, const Detail::SequenceItem& other) { return start < other.Start; });
    owner->Items.insert(at, std::move(item));
}

// Handle ------------------------------------------------------------------------------------------

Node* Handle::Resolve() const
{
    return _manager != nullptr ? _manager->Find(_index, _generation) : nullptr;
}

bool Handle::IsActive() const
{
    return Resolve() != nullptr;
}

bool Handle::IsNested() const
{
    const Node* node = Resolve();
    return node != nullptr && node->Parent != NoNode;
}

bool Handle::IsPlaying() const
{
    const Node* node = Resolve();
    if (node == nullptr)
    {
        return false;
    }
    // Pausing works only on the outermost sequence, so its flag decides for everything nested
    // inside.
    while (node->Parent != NoNode)
    {
        node = _manager->_nodes[node->Parent];
    }
    return node->Playing;
}

void Handle::Play()
{
    if (Node* node = Resolve(); node != nullptr && node->Parent == NoNode)
    {
        _manager->Play(*node);
    }
}

void Handle::Pause()
{
    if (Node* node = Resolve(); node != nullptr && node->Parent == NoNode)
    {
        node->Playing = false;
    }
}

void Handle::Kill(bool complete)
{
    if (Node* node = Resolve(); node != nullptr && node->Parent == NoNode)
    {
        if (complete)
        {
            _manager->Complete(_index);
        }
        else
        {
            _manager->Kill(_index, true);
        }
        // Complete and Kill have dropped their guards by now, so the record is freed here at once,
        // unless this call came from inside a callback; then the outermost call frees it.
        _manager->Reclaim();
    }
}

void Handle::Complete()
{
    Kill(true);
}

float Handle::Duration() const
{
    const Node* node = Resolve();
    return node != nullptr ? node->Duration : 0.0f;
}

float Handle::Elapsed() const
{
    const Node* node = Resolve();
    return node != nullptr ? node->Elapsed : 0.0f;
}

int Handle::CompletedLoops() const
{
    const Node* node = Resolve();
    return node != nullptr ? node->CompletedLoops : 0;
}

const void* Handle::Target() const
{
    const Node* node = Resolve();
    return node != nullptr ? node->Target : nullptr;
}

void Handle::AddEndListener(std::function<void()> listener) const
{
    if (Node* node = Resolve())
    {
        node->EndListeners.push_back(std::move(listener));
        return;
    }
    // The end has already passed, so nothing would run the listener later.
    listener();
}

void Handle::SetLoopsImpl(int loops, LoopType type) const
{
    if (Node* node = Resolve())
    {
        // Any negative count means endless, and 0 becomes 1.
        node->Loops = loops < 0 ? InfiniteLoops : std::max(1, loops);
        node->Loop = type;
    }
}

void Handle::SetEaseImpl(Ease ease) const
{
    if (Node* node = Resolve())
    {
        node->EaseType = ease;
    }
}

void Handle::SetRealTimeImpl(bool realTime) const
{
    if (Node* node = Resolve())
    {
        node->RealTime = realTime;
    }
}

void Handle::SetTargetImpl(const void* target) const
{
    if (Node* node = Resolve())
    {
        node->Target = target;
    }
}

// Replaces an earlier action. On an inactive handle the action is dropped without running.
void Handle::OnCompleteImpl(std::function<void()> action) const
{
    if (Node* node = Resolve())
    {
        node->OnComplete = std::move(action);
    }
}

void Handle::OnKillImpl(std::function<void()> action) const
{
    if (Node* node = Resolve())
    {
        node->OnKill = std::move(action);
    }
}

// Has to be set before the tween first runs, because Capture is where the end value is fixed. A
// sequence has no core, which is why this exists on tweens only.
Tweener& Tweener::SetRelative(bool relative)
{
    if (Node* node = Resolve(); node != nullptr && node->Core)
    {
        node->Core->SetRelative(relative);
    }
    return *this;
}

Sequence& Sequence::Append(const Handle& tween)
{
    if (Node* node = Resolve())
    {
        // The current length is the end of the timeline, appended intervals included.
        _manager->AddItem(_index, _generation, node->Duration, &tween, nullptr, false);
    }
    return *this;
}

Sequence& Sequence::Join(const Handle& tween)
{
    if (_manager != nullptr)
    {
        // No lookup is needed here, as AddItem resolves the sequence itself and returns if it has
        // ended.
        _manager->AddItem(_index, _generation, 0.0f, &tween, nullptr, true);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Handle& tween)
{
    if (_manager != nullptr)
    {
        _manager->AddItem(_index, _generation, time, &tween, nullptr, false);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (Node* node = Resolve())
    {
        // An interval does not pass through AddItem, so the started check is repeated here.
        if (node->Started)
        {
            throw std::logic_error("Tween::Sequence: items cannot be added once the sequence has started");
        }
        // An interval is no item, just extra length: after a 2-second tween, an interval of 1
        // makes the next Append start at 3. Join still uses the start of the last tween.
        node->Duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (Node* node = Resolve())
    {
        _manager->AddItem(_index, _generation, node->Duration, nullptr, std::move(callback), false);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    if (_manager != nullptr)
    {
        _manager->AddItem(_index, _generation, time, nullptr, std::move(callback), false);
    }
    return *this;
}
} // namespace Tween
