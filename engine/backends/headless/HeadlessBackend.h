#pragma once

#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"

#include <variant>
#include <vector>

// The backend of tests and the headless runner: no window; input and application events are queued
// by the caller and delivered by Pump in step 2 of the next frame (install it with
// loop.SetEventPump([&] { backend.Pump(); })). Screen points are pixels from the lower-left
// corner, as the cameras and the event system count them (the SDL pump flips the window's y).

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
class HeadlessBackend
{
  public:
    HeadlessBackend(Input::InputState& input, Platform::Application& application) noexcept
        : _input(input), _application(application)
    {
    }

    void Press(Math::Vector2 screen) { _queue.push_back(PointerEvent{PointerEvent::Down, screen}); }
    void Move(Math::Vector2 screen) { _queue.push_back(PointerEvent{PointerEvent::Move, screen}); }
    void Release(Math::Vector2 screen) { _queue.push_back(PointerEvent{PointerEvent::Up, screen}); }
    void KeyDown(Input::KeyCode key) { _queue.push_back(KeyEvent{key, true}); }
    void KeyUp(Input::KeyCode key) { _queue.push_back(KeyEvent{key, false}); }
    // The phone's back key: Escape pressed and released in the same frame.
    void Back()
    {
        KeyDown(Input::KeyCode::Escape);
        KeyUp(Input::KeyCode::Escape);
    }
    void Pause(bool paused) { _queue.push_back(AppEvent{AppEvent::Pause, paused}); }
    void Focus(bool focused) { _queue.push_back(AppEvent{AppEvent::Focus, focused}); }
    void LowMemory() { _queue.push_back(AppEvent{AppEvent::LowMemory, true}); }

    // Starts the input frame and delivers everything queued, in order.
    void Pump();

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
            LowMemory
        } kind;
        bool flag;
    };

    Input::InputState& _input;
    Platform::Application& _application;
    std::vector<std::variant<PointerEvent, KeyEvent, AppEvent>> _queue;
};
} // namespace Engine::Backends::Headless
