/*
 * Step runs the phases of one frame, RunFrame measures the delta for it, and Run repeats RunFrame
 * and sleeps in the backend in between. How long it sleeps comes from SecondsUntilNextFrame, which
 * folds the scheduler's deadlines and the wake sources into one earliest time. Run turns that into
 * a moment on the loop's clock and holds it back to the frame rate.
 */
#include "engine/Core/Loop.h"

#include "engine/Core/IBackend.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Core
{
namespace
{
// Called from the constructor's initializer list, where it fills the owning pointer while _time is
// being made. This relies on _ownedWallClock being declared before _time, so that the pointer
// already exists and outlives the reference.
const IWallClock& WallClockOr(const IWallClock* given, std::unique_ptr<IWallClock>& owned)
{
    if (given != nullptr)
    {
        return *given;
    }
    owned = std::make_unique<SystemWallClock>();
    return *owned;
}
} // namespace

Loop::Loop(Scene::Scene& scene, const IClock* clock, const IWallClock* wallClock)
    : _scene(scene), _clock(clock), _time(WallClockOr(wallClock, _ownedWallClock))
{
    if (_clock == nullptr)
    {
        _ownedClock = std::make_unique<SteadyClock>();
        _clock = _ownedClock.get();
    }
}

Loop::~Loop() = default;

void Loop::Step(double seconds)
{
    // Cleared before anything runs, so a request made during this frame survives it and calls for
    // another.
    _frameRequested = false;
    // 1. Clocks.
    _time.Advance(seconds);
    _scheduler.AdvanceTime(_time.DeltaTime(), _time.UnscaledDeltaTime());
    // 2. Platform events and work posted from other threads.
    if (_eventPump)
    {
        _eventPump();
    }
    // Comes after the pump, so work that the pump's callbacks post still runs in this frame.
    _scheduler.DrainPosted();
    // 3. Pointer events.
    if (_pointerDispatcher)
    {
        _pointerDispatcher();
    }
    // 4. Update.
    _scene.RunStarts();
    RunFixedSteps();
    _tickables.Invoke();
    _scene.RunUpdates();
    _scheduler.RunPhase(Async::FramePhase::Update);
    // 5. and 6.
    if (_tweenDriver)
    {
        _tweenDriver(_time);
    }
    if (_animatorDriver)
    {
        _animatorDriver(_time);
    }
    // 7. Late update.
    _lateTickables.Invoke();
    _scene.RunLateUpdates();
    _scheduler.RunPhase(Async::FramePhase::LateUpdate);
    // 8. Render.
    if (_renderer)
    {
        _renderer();
    }
    // 9. End of frame.
    _scheduler.RunPhase(Async::FramePhase::EndOfFrame);
    _scene.FlushDestroyed();
}

void Loop::RunFrame()
{
    const double now = _clock->NowSeconds();
    // The first frame has no earlier reading to measure from. Later deltas include the time Run
    // spent asleep.
    const double delta = _clockStarted ? now - _lastClock : 0.0;
    _clockStarted = true;
    _lastClock = now;
    Step(delta);
}

void Loop::RunFixedSteps()
{
    _fixedAccumulator += _time.DeltaTime();
    // A step ends where the sum reaches it, whatever the rounding of the deltas that make it up.
    constexpr double Tolerance = 1e-9;
    // The tolerance counts a step whose sum fell a hair short of a multiple of 0.02 through
    // rounding. A sum of 0.05 gives 2 steps and leaves 0.01.
    int steps = static_cast<int>(std::floor((_fixedAccumulator + Tolerance) / FixedStep));
    if (steps > MaxFixedStepsPerFrame)
    {
        steps = MaxFixedStepsPerFrame;
        // Only the part of a step is kept: a sum of 0.51 holds 25 steps, of which 16 run, 9 are
        // dropped and about 0.01 carries over.
        _fixedAccumulator = std::fmod(_fixedAccumulator, FixedStep);
    }
    else
    {
        // A step granted by the tolerance can leave a tiny negative rest, which is raised to zero.
        _fixedAccumulator = std::max(0.0, _fixedAccumulator - steps * FixedStep);
    }
    for (int i = 0; i < steps; ++i)
    {
        _fixedTickables.Invoke();
    }
}

std::optional<double> Loop::SecondsUntilNextFrame() const
{
    if (_frameRequested || _scheduler.HasFrameWaits() || _scheduler.HasPosted())
    {
        return 0.0;
    }
    double earliest = std::numeric_limits<double>::infinity();
    if (const auto deadline = _scheduler.NextDeadline(Async::TimeKind::Real))
    {
        earliest = std::min(earliest, *deadline - _scheduler.RealTime());
    }
    // Scaled time left is divided by the scale to get real time: 0.5 s at scale 2 is due in 0.25
    // s. At scale 0 scaled time stands still, so its deadlines call for no frame and the division
    // is avoided.
    if (const auto deadline = _scheduler.NextDeadline(Async::TimeKind::Scaled); deadline && TimeScale() > 0.0)
    {
        earliest = std::min(earliest, (*deadline - _scheduler.ScaledTime()) / TimeScale());
    }
    if (_scheduler.HasConditionWaits())
    {
        earliest = std::min(earliest, ConditionWaitInterval);
    }
    // Each source lowers the value through the reference, so the smallest answer wins.
    _wakeSources.Invoke(earliest);
    if (std::isinf(earliest))
    {
        return std::nullopt;
    }
    return std::max(0.0, earliest);
}

void Loop::Run(IBackend& backend, const std::function<bool()>& keepRunning)
{
    // The wake hook captures the backend by reference, so it is removed on every way out of Run,
    // exceptions included.
    struct WakeScope
    {
        Async::FrameScheduler& Scheduler;
        ~WakeScope() { Scheduler.SetPostedWake({}); }
    } wakeScope{_scheduler};
    _scheduler.SetPostedWake([&backend] { backend.Wake(); });

    // Worked out once on entry and used for the whole run; 0 means no limit.
    const double period = _targetFrameRate > 0 ? 1.0 / _targetFrameRate : 0.0;
    while (!_quitRequested && (!keepRunning || keepRunning()))
    {
        const double frameStart = _clock->NowSeconds();
        RunFrame();
        const double earliest = frameStart + period;
        for (;;)
        {
            if (_quitRequested)
            {
                return;
            }
            const std::optional<double> until = SecondsUntilNextFrame();
            // The wait counts from the last frame's clock reading, not from now. At 60 frames per
            // second, after a frame at 10.0, a wait of 0.5 s is due at 10.501, while one of 0.005
            // s is held back to about 10.017.
            const double due = !until         ? std::numeric_limits<double>::infinity()
                               : *until > 0.0 ? std::max(_lastClock + *until + WakeMargin, earliest)
                                              : earliest;
            const double now = _clock->NowSeconds();
            if (now >= due)
            {
                break;
            }
            if (until && *until <= 0.0)
            {
                // Due already, held back only by the frame rate: what arrives meanwhile waits for
                // that frame anyway, so there is nothing to wake for.
                backend.Sleep(due - now);
                break;
            }
            const std::optional<double> timeout = until ? std::optional(due - now) : std::nullopt;
            // When the time runs out instead, the loop goes round and asks again, so the frame
            // starts only once the clock has reached the due time.
            if (backend.WaitForEvents(timeout))
            {
                // Input or posted work: the next frame handles it, as soon as the frame rate allows.
                const double left = earliest - _clock->NowSeconds();
                if (left > 0.0)
                {
                    backend.Sleep(left);
                }
                break;
            }
            if (!timeout)
            {
                return; // nothing is due and nothing can arrive
            }
        }
    }
}

Lifetime::Subscription Loop::AddTickable(Hook tick)
{
    return _tickables.Subscribe(std::move(tick));
}

Lifetime::Subscription Loop::AddLateTickable(Hook tick)
{
    return _lateTickables.Subscribe(std::move(tick));
}

Lifetime::Subscription Loop::AddFixedTickable(Hook tick)
{
    return _fixedTickables.Subscribe(std::move(tick));
}

Lifetime::Subscription Loop::AddWakeSource(WakeSource source)
{
    return _wakeSources.Subscribe([source = std::move(source)](double& earliest)
                                  { earliest = std::min(earliest, source()); });
}
} // namespace Engine::Core
