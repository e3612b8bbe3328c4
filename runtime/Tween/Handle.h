#pragma once

#include "runtime/Tween/Detail/Node.h"
#include "runtime/Tween/Ease.h"
#include "runtime/Tween/LoopType.h"

#include <cstdint>
#include <functional>

// A weak reference to a tween or a sequence of a TweenManager. Copying a handle copies the
// reference; the tween itself belongs to the manager, which frees it when it completes or is
// killed. From then on the handle reads as inactive and every call on it does nothing, so a stale
// handle is always safe to use while its manager exists. The manager must outlive its handles.
//
// A tween added to a sequence is nested: it runs on its sequence's timeline, and Play, Pause,
// Kill and Complete on its own handle do nothing (control the sequence instead).

namespace Tween
{
class TweenManager;

class Handle
{
  public:
    Handle() = default;

    // True from creation until the tween completes or is killed.
    bool IsActive() const;
    // True while active, not paused, and not nested in a sequence that is paused.
    bool IsPlaying() const;
    bool IsNested() const;

    void Play();
    void Pause();
    // Stops the tween where it is; OnKill runs, OnComplete does not. With complete set, the tween
    // is completed first (see Complete).
    void Kill(bool complete = false);
    // Jumps to the end of the last cycle (the current one when looping forever): every callback
    // not yet run runs now in time order, every nested tween ends on its end value, OnComplete
    // runs, and the tween is freed.
    void Complete();

    // Seconds of one cycle; 0 when inactive.
    float Duration() const;
    // Seconds run so far over all cycles.
    float Elapsed() const;
    int CompletedLoops() const;
    const void* Target() const;

    // Runs once when the tween completes (after OnComplete) or is killed (after OnKill); at once
    // when the handle is already inactive. Awaiters use it.
    void AddEndListener(std::function<void()> listener) const;

    friend bool operator==(const Handle& a, const Handle& b) noexcept
    {
        return a._manager == b._manager && a._index == b._index && a._generation == b._generation;
    }

  protected:
    Handle(TweenManager* manager, std::uint32_t index, std::uint32_t generation) noexcept
        : _manager(manager), _index(index), _generation(generation)
    {
    }

    Detail::Node* Resolve() const;
    void SetLoopsImpl(int loops, LoopType type) const;
    void SetEaseImpl(Ease ease) const;
    void SetRealTimeImpl(bool realTime) const;
    void SetTargetImpl(const void* target) const;
    void OnCompleteImpl(std::function<void()> action) const;
    void OnKillImpl(std::function<void()> action) const;

    TweenManager* _manager = nullptr;
    std::uint32_t _index = Detail::NoNode;
    std::uint32_t _generation = 0;

    friend class TweenManager;
};

// The chaining setters shared by tweens and sequences; each returns the handle it was called on.
template <typename Self> class BasicHandle : public Handle
{
  public:
    using Handle::Handle;

    // Loops: a count of cycles (1 = play once) or InfiniteLoops. A nested tween that loops forever
    // plays one cycle.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        SetLoopsImpl(loops, type);
        return Me();
    }
    Self& SetEase(Ease ease)
    {
        SetEaseImpl(ease);
        return Me();
    }
    // Advance on unscaled (real) time instead of scaled game time.
    Self& SetRealTime(bool realTime = true)
    {
        SetRealTimeImpl(realTime);
        return Me();
    }
    // The object this tween animates, for TweenManager::KillTarget.
    Self& SetTarget(const void* target)
    {
        SetTargetImpl(target);
        return Me();
    }
    Self& OnComplete(std::function<void()> action)
    {
        OnCompleteImpl(std::move(action));
        return Me();
    }
    Self& OnKill(std::function<void()> action)
    {
        OnKillImpl(std::move(action));
        return Me();
    }
    Self& Play()
    {
        Handle::Play();
        return Me();
    }
    Self& Pause()
    {
        Handle::Pause();
        return Me();
    }

  private:
    Self& Me() { return static_cast<Self&>(*this); }
};
} // namespace Tween
