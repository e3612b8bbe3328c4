#pragma once

#include "engine/Core/Clock.h"
#include "engine/Core/IFrameWakes.h"
#include "engine/Core/Time.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Lifetime/CallbackList.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The frame loop. One frame runs, in this order:
//   1. Time.Advance (unscaled delta, scaled delta, real time), scheduler AdvanceTime.
//   2. The event pump hook (backend: input, pause/focus/low-memory callbacks), then DrainPosted.
//   3. The pointer dispatch hook (the event system).
//   4. Scene RunStarts, the fixed tickables once per fixed step of scaled time that the frame
//      completes, the tickables (in the order added), Scene RunUpdates, RunPhase(Update).
//   5. The tween driver hook.
//   6. The animator driver hook.
//   7. The late tickables, Scene RunLateUpdates, RunPhase(LateUpdate).
//   8. The render hook (none headless).
//   9. RunPhase(EndOfFrame), then Scene FlushDestroyed: objects destroyed during the frame go here.
// Hooks that are not set are skipped. Everything runs on the thread that calls Step.
//
// Frames run on demand (Run), at most at the target frame rate. After a frame the next one is due
// at once while a frame was requested, work was posted, a yield or next-frame wait is pending, or
// a wake source answers 0 (the host's sources: something changed after it was drawn, a tween,
// animator or particle system moves, the pointer is held); otherwise at the earliest of the
// scheduler's real-time delays, its scaled delays at the current time scale, and the wake sources'
// times. A pending condition wait (wait until, wait while) makes it due within 250 ms, since no
// event announces that a condition came true; one that only input can end (WaitUntilInput) does
// not, since input brings a frame of its own. Nothing of these: only input or posted work wakes
// the loop.
//
// Fixed steps: scaled time accumulates, and each frame runs the fixed tickables once per whole
// fixed step (0.02 s) it completes, at most a third of a second's worth; a frame after a longer
// pause drops the rest, as a game engine's fixed update does. Fixed steps run only in frames that
// run: they do not make frames due.
//
// The loop owns the Async::FrameScheduler, which is the current one while the loop lives; so loops
// must be destroyed in reverse order of creation. The scene must outlive the loop.

namespace Engine::Scene
{
class Scene;
}

namespace Engine::Core
{
class IBackend;

class Loop final : public IFrameWakes
{
  public:
    using Hook = std::function<void()>;
    using TimedHook = std::function<void(const Time&)>;

    static constexpr double FixedStep = 0.02;
    static constexpr int MaxFixedStepsPerFrame = 16;
    // The longest sleep while a condition wait is pending that input alone does not end.
    static constexpr double ConditionWaitInterval = 0.25;
    // Run wakes this much after a due time, so that the frame's clocks have surely reached it.
    static constexpr double WakeMargin = 0.001;

    // The clocks default to the system's; tests pass manual ones.
    explicit Loop(Scene::Scene& scene, const IClock* clock = nullptr, const IWallClock* wallClock = nullptr);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop() override;

    // Runs exactly one frame whose unscaled delta is `seconds`.
    void Step(double seconds);
    // Runs one frame with the delta measured on the clock since the previous RunFrame (0 for the
    // first).
    void RunFrame();
    // Runs frames on demand on the loop's clock until keepRunning (when given) returns false, Quit is
    // requested, or the backend reports that nothing can ever wake it. Between frames it waits in
    // the backend until the next frame is due or something arrives (input, posted work: the
    // scheduler's posted-work wake is the backend's Wake while this runs); a frame never starts
    // sooner than one period of the target frame rate after the previous one began (0 or less: no
    // limit). The backend's pump is not installed here: the caller makes it the event pump hook.
    void Run(IBackend& backend, const std::function<bool()>& keepRunning = {});
    void RequestQuit() noexcept { _quitRequested = true; }
    bool IsQuitRequested() const noexcept { return _quitRequested; }

    // Seconds of real time from the last frame's time until the next frame is due: 0 when it is
    // due at once, none when only input or posted work would call for one. Ignores the frame rate.
    std::optional<double> SecondsUntilNextFrame() const;

    Time& GetTime() noexcept { return _time; }
    const Time& GetTime() const noexcept { return _time; }
    Async::FrameScheduler& Scheduler() noexcept { return _scheduler; }
    Scene::Scene& GetScene() noexcept { return _scene; }

    // Frames per second that Run allows at most; 0 or less runs as fast as frames are due.
    int TargetFrameRate() const noexcept { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) noexcept { _targetFrameRate = framesPerSecond; }
    double TimeScale() const noexcept { return _time.TimeScale(); }
    void SetTimeScale(double scale) noexcept { _time.SetTimeScale(scale); }

    void SetEventPump(Hook pump) { _eventPump = std::move(pump); }
    void SetPointerDispatcher(Hook dispatcher) { _pointerDispatcher = std::move(dispatcher); }
    void SetTweenDriver(TimedHook driver) { _tweenDriver = std::move(driver); }
    void SetAnimatorDriver(TimedHook driver) { _animatorDriver = std::move(driver); }
    void SetRenderer(Hook renderer) { _renderer = std::move(renderer); }

    // Step 4 and step 7 callbacks (the DI container's tickables); removed by disposing the handle.
    // One added during a frame first runs in the next frame. Handles must be disposed before the
    // loop is destroyed.
    Lifetime::Subscription AddTickable(Hook tick);
    Lifetime::Subscription AddLateTickable(Hook tick);
    Lifetime::Subscription AddFixedTickable(Hook tick);

    Lifetime::Subscription AddWakeSource(WakeSource source) override;
    void RequestFrame() noexcept override { _frameRequested = true; }

  private:
    void RunFixedSteps();

    Scene::Scene& _scene;
    std::unique_ptr<IClock> _ownedClock;
    std::unique_ptr<IWallClock> _ownedWallClock;
    const IClock* _clock;
    Time _time;
    Async::FrameScheduler _scheduler;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    bool _frameRequested = false;
    bool _clockStarted = false;
    double _lastClock = 0.0;
    double _fixedAccumulator = 0.0;

    Hook _eventPump;
    Hook _pointerDispatcher;
    TimedHook _tweenDriver;
    TimedHook _animatorDriver;
    Hook _renderer;
    Lifetime::CallbackList<> _tickables;
    Lifetime::CallbackList<> _lateTickables;
    Lifetime::CallbackList<> _fixedTickables;
    Lifetime::CallbackList<double&> _wakeSources;
};
} // namespace Engine::Core
