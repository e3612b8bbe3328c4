#pragma once

#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Lifetime/CallbackList.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The frame loop. One frame runs, in this order:
//   1. Time.Advance (unscaled delta, scaled delta, real time), scheduler AdvanceTime.
//   2. The event pump hook (backend: input, pause/focus/low-memory callbacks), then DrainPosted.
//   3. The pointer dispatch hook (the event system).
//   4. Scene RunStarts, the tickables (in the order added), Scene RunUpdates, RunPhase(Update).
//   5. The tween driver hook.
//   6. The animator driver hook.
//   7. The late tickables, Scene RunLateUpdates, RunPhase(LateUpdate).
//   8. The render hook (none headless).
//   9. RunPhase(EndOfFrame), then Scene FlushDestroyed: objects destroyed during the frame go here.
// Hooks that are not set are skipped. Everything runs on the thread that calls Step.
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

class Loop
{
  public:
    using Hook = std::function<void()>;
    using TimedHook = std::function<void(const Time&)>;

    // The clocks default to the system's; tests pass manual ones.
    explicit Loop(Scene::Scene& scene, const IClock* clock = nullptr, const IWallClock* wallClock = nullptr);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    // Runs exactly one frame whose unscaled delta is `seconds`.
    void Step(double seconds);
    // Runs one frame with the delta measured on the clock since the previous RunFrame (0 for the
    // first).
    void RunFrame();
    // Runs frames at the target frame rate until keepRunning (when given) returns false or Quit is
    // requested, waiting between them in the backend's wait, so an idle window wakes once a frame
    // and otherwise only for its events. Frame starts lie one period apart; after a frame that ran
    // more than a period late the schedule restarts from now instead of hurrying the frames after
    // it. A target frame rate of 0 or less runs frames back to back. The backend's pump is not
    // installed here: the caller makes it the event pump hook.
    void Run(IBackend& backend, const std::function<bool()>& keepRunning = {});
    void RequestQuit() noexcept { _quitRequested = true; }
    bool IsQuitRequested() const noexcept { return _quitRequested; }

    Time& GetTime() noexcept { return _time; }
    const Time& GetTime() const noexcept { return _time; }
    Async::FrameScheduler& Scheduler() noexcept { return _scheduler; }
    Scene::Scene& GetScene() noexcept { return _scene; }

    // Frames per second that Run aims for; 0 or less runs as fast as it can.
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

  private:
    Scene::Scene& _scene;
    std::unique_ptr<IClock> _ownedClock;
    std::unique_ptr<IWallClock> _ownedWallClock;
    const IClock* _clock;
    Time _time;
    Async::FrameScheduler _scheduler;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    bool _clockStarted = false;
    double _lastClock = 0.0;

    Hook _eventPump;
    Hook _pointerDispatcher;
    TimedHook _tweenDriver;
    TimedHook _animatorDriver;
    Hook _renderer;
    Lifetime::CallbackList<> _tickables;
    Lifetime::CallbackList<> _lateTickables;
};
} // namespace Engine::Core
