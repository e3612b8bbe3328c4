/*
 * Simulates input, application events and the passing of time without a window. Callers queue
 * events, and Pump hands them to the attached input state and application. WaitForEvents and Sleep
 * move a manual clock forward and run scheduled arrivals when it reaches their times. Targets must
 * be set before the first Pump, and a clock before the first ArriveAt.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/Core/Clock.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"

#include <stdexcept>

namespace Engine::Backends::Headless
{
void HeadlessBackend::Attach(Core::BackendTargets targets)
{
    _targets = std::move(targets);
    if (_targets.Screen != nullptr)
    {
        _targets.Screen->SetSize(_screenSize.W, _screenSize.H);
    }
}

void HeadlessBackend::Pump()
{
    if (_targets.Input == nullptr || _targets.Application == nullptr)
    {
        throw std::logic_error("the headless backend was pumped before it was attached");
    }
    _targets.Input->BeginFrame();
    // The queue is taken over first, so an event queued by a handler during delivery waits for the
    // next Pump and does not disturb this loop.
    auto queue = std::move(_queue);
    _queue.clear();
    for (const auto& event : queue)
    {
        Deliver(event);
    }
}

void HeadlessBackend::Deliver(const Event& event)
{
    Input::InputState& input = *_targets.Input;
    Platform::Application& application = *_targets.Application;
    if (const auto* pointer = std::get_if<PointerEvent>(&event))
    {
        switch (pointer->kind)
        {
        case PointerEvent::Down:
            input.PointerDown(pointer->position);
            break;
        case PointerEvent::Move:
            input.PointerMove(pointer->position);
            break;
        case PointerEvent::Up:
            input.PointerUp(pointer->position);
            break;
        }
    }
    else if (const auto* key = std::get_if<KeyEvent>(&event))
    {
        key->down ? input.KeyDown(key->key) : input.KeyUp(key->key);
    }
    else if (const auto* app = std::get_if<AppEvent>(&event))
    {
        switch (app->kind)
        {
        case AppEvent::Pause:
            application.RaisePause(app->flag);
            break;
        case AppEvent::Focus:
            application.RaiseFocus(app->flag);
            break;
        case AppEvent::LowMemory:
            application.RaiseLowMemory();
            break;
        case AppEvent::Quit:
            application.Quit();
            break;
        }
    }
}

void HeadlessBackend::ArriveAt(double time, std::function<void()> arrival)
{
    if (_clock == nullptr)
    {
        throw std::logic_error("arrivals need the headless backend's clock");
    }
    _arrivals.emplace(time, std::move(arrival));
}

bool HeadlessBackend::WaitForEvents(std::optional<double> timeoutSeconds)
{
    // The exchange consumes the wake, so one or several Wake calls end a single wait. Queued
    // events stay in place for Pump.
    if (_woken.exchange(false) || !_queue.empty())
    {
        return true;
    }
    if (!_arrivals.empty())
    {
        const double now = _clock->NowSeconds();
        const auto next = _arrivals.begin();
        // With the clock at 2 and a timeout of 0.5, an arrival at 2.3 moves the clock by 0.3 and
        // runs; one at 3 is left, and the clock goes to 2.5. Without a timeout the wait jumps to
        // the earliest arrival, however far off.
        if (!timeoutSeconds || next->first <= now + *timeoutSeconds)
        {
            if (next->first > now)
            {
                _clock->Advance(next->first - now);
            }
            // Taken out of the map before it runs, so an arrival that itself waits or sleeps does
            // not find itself again.
            auto arrival = std::move(next->second);
            _arrivals.erase(next);
            arrival();
            return true;
        }
    }
    if (timeoutSeconds.has_value())
    {
        Sleep(*timeoutSeconds);
    }
    // Without a timeout and with nothing scheduled, the wait returns at once and the clock stands
    // still.
    return false;
}

void HeadlessBackend::Sleep(double seconds)
{
    if (_clock == nullptr || seconds <= 0.0)
    {
        return;
    }
    // What arrives meanwhile is queued for the next pump, as a window's input waits for it.
    const double end = _clock->NowSeconds() + seconds;
    // The earliest entry is looked up anew each round, so an arrival scheduled by another one
    // still runs in this sleep if its time is no later than the end.
    while (!_arrivals.empty() && _arrivals.begin()->first <= end)
    {
        const auto next = _arrivals.begin();
        if (next->first > _clock->NowSeconds())
        {
            _clock->Advance(next->first - _clock->NowSeconds());
        }
        auto arrival = std::move(next->second);
        _arrivals.erase(next);
        arrival();
    }
    // An arrival may have moved the clock itself, so only the time still left is added.
    if (end > _clock->NowSeconds())
    {
        _clock->Advance(end - _clock->NowSeconds());
    }
}
} // namespace Engine::Backends::Headless
