#include "engine/Core/Loop.h"

#include "engine/Core/IBackend.h"
#include "engine/Scene/Scene.h"

namespace Engine::Core
{
namespace
{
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
    // 1. Clocks.
    _time.Advance(seconds);
    _scheduler.AdvanceTime(_time.DeltaTime(), _time.UnscaledDeltaTime());
    // 2. Platform events and work posted from other threads.
    if (_eventPump)
    {
        _eventPump();
    }
    _scheduler.DrainPosted();
    // 3. Pointer events.
    if (_pointerDispatcher)
    {
        _pointerDispatcher();
    }
    // 4. Update.
    _scene.RunStarts();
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
    const double delta = _clockStarted ? now - _lastClock : 0.0;
    _clockStarted = true;
    _lastClock = now;
    Step(delta);
}

void Loop::Run(IBackend& backend, const std::function<bool()>& keepRunning)
{
    double next = _clock->NowSeconds();
    while (!_quitRequested && (!keepRunning || keepRunning()))
    {
        RunFrame();
        if (_targetFrameRate <= 0)
        {
            continue;
        }
        const double period = 1.0 / _targetFrameRate;
        next += period;
        const double now = _clock->NowSeconds();
        if (next + period < now)
        {
            next = now;
        }
        if (next > now && backend.WaitForEvents(next - now))
        {
            // Something arrived early: it is handled by the frame that starts on time.
            const double left = next - _clock->NowSeconds();
            if (left > 0.0)
            {
                backend.Sleep(left);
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
} // namespace Engine::Core
