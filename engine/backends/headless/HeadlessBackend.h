#pragma once

#include "engine/Audio/NullAudioDevice.h"
#include "engine/Core/IBackend.h"
#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"

#include <atomic>
#include <functional>
#include <map>
#include <variant>
#include <vector>

// The backend of tests and the headless runner: no window and nothing drawn; input and application
// events are queued by the caller and delivered by Pump in step 2 of the next frame. Screen points
// are pixels from the lower-left corner, as the cameras and the event system count them (the SDL
// pump flips the window's y). Sound goes to a NullAudioDevice.
//
// Either attached by the application host (IBackend), or made on an input state and application
// and pumped by hand (loop.SetEventPump([&] { backend.Pump(); })).
//
// No real time passes headless: a wait returns at once when something is queued or Wake was
// called; otherwise it moves the manual clock given to SetClock on by the timeout, as if it had
// slept that long, and reports that nothing arrived. What a test schedules with ArriveAt comes
// during such a wait: the clock stops at its time, the arrival runs (it queues input, posts work)
// and the wait reports it. During a sleep it runs at its time too, and waits for the next pump.

namespace Engine::Core
{
class ManualClock;
}
namespace Engine::Input
{
class InputState;
}
namespace Engine::Platform
{
class Application;
}

namespace Engine::Backends::Headless
{
class HeadlessBackend final : public Core::IBackend
{
  public:
    // A phone held upright, unless told otherwise.
    explicit HeadlessBackend(Rendering::PixelSize screen = {1080, 1920}) noexcept : _screenSize(screen) {}
    HeadlessBackend(Input::InputState& input, Platform::Application& application) noexcept
    {
        _targets.Input = &input;
        _targets.Application = &application;
    }

    void Press(Math::Vector2 screen) { Queue(PointerEvent{PointerEvent::Down, screen}); }
    void Move(Math::Vector2 screen) { Queue(PointerEvent{PointerEvent::Move, screen}); }
    void Release(Math::Vector2 screen) { Queue(PointerEvent{PointerEvent::Up, screen}); }
    void KeyDown(Input::KeyCode key) { Queue(KeyEvent{key, true}); }
    void KeyUp(Input::KeyCode key) { Queue(KeyEvent{key, false}); }
    // The phone's back key: Escape pressed and released in the same frame.
    void Back()
    {
        KeyDown(Input::KeyCode::Escape);
        KeyUp(Input::KeyCode::Escape);
    }
    void Pause(bool paused) { Queue(AppEvent{AppEvent::Pause, paused}); }
    void Focus(bool focused) { Queue(AppEvent{AppEvent::Focus, focused}); }
    void LowMemory() { Queue(AppEvent{AppEvent::LowMemory, true}); }
    // The user closes the application (the window's close button, a signal).
    void Quit() { Queue(AppEvent{AppEvent::Quit, true}); }

    // The clock that waits move on; null: waits take no time at all.
    void SetClock(Core::ManualClock* clock) noexcept { _clock = clock; }
    // Runs `arrival` in the first wait that reaches `time` on that clock (at once in a wait that
    // starts later). Arrivals at one time run in the order they were scheduled.
    void ArriveAt(double time, std::function<void()> arrival);

    void Attach(Core::BackendTargets targets) override;
    // Starts the input frame and delivers everything queued, in order.
    void Pump() override;
    bool WaitForEvents(std::optional<double> timeoutSeconds) override;
    void Wake() noexcept override { _woken.store(true); }
    void Sleep(double seconds) override;

    Rendering::PixelSize ScreenSize() const override { return _screenSize; }
    Rendering::IRenderDevice* RenderDevice() noexcept override { return nullptr; }
    Rendering::ITextRasterizer* TextRasterizer() noexcept override { return nullptr; }
    Audio::IAudioDevice& AudioDevice() override { return _audio; }
    Audio::NullAudioDevice& NullAudio() noexcept { return _audio; }

  private:
    struct PointerEvent
    {
        enum Kind
        {
            Down,
            Move,
            Up
        } kind;
        Math::Vector2 position;
    };
    struct KeyEvent
    {
        Input::KeyCode key;
        bool down;
    };
    struct AppEvent
    {
        enum Kind
        {
            Pause,
            Focus,
            LowMemory,
            Quit
        } kind;
        bool flag;
    };
    using Event = std::variant<PointerEvent, KeyEvent, AppEvent>;

    void Queue(Event event) { _queue.push_back(event); }
    void Deliver(const Event& event);

    Core::BackendTargets _targets;
    Rendering::PixelSize _screenSize{1080, 1920};
    Core::ManualClock* _clock = nullptr;
    Audio::NullAudioDevice _audio;
    std::vector<Event> _queue;
    std::multimap<double, std::function<void()>> _arrivals;
    std::atomic<bool> _woken{false};
};
} // namespace Engine::Backends::Headless
