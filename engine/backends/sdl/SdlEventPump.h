#pragma once

// Feeds SDL's events into the engine's input state, once per frame (step 2 of the loop): keys, the
// mouse or first finger as the one pointer, and the window's quit, resize and expose events as
// callbacks. Pointer positions are screen pixels from the lower-left corner, as the cameras and
// raycasters count them: SDL's window points (y down) are scaled to pixels on a high-dpi display
// and flipped. The input state and screen must outlive the pump.

#include "engine/Math/Vector2.h"
#include "engine/Rendering/PixelRect.h"

#include <functional>
#include <optional>
#include <span>

union SDL_Event;
struct SDL_Window;

namespace Engine::Input
{
class InputState;
}
namespace Engine::Platform
{
class Screen;
}

namespace Engine::Backends::Sdl
{
class SdlEventPump
{
  public:
    // `window` may be null (offscreen): points then are pixels.
    SdlEventPump(Input::InputState& input, const Platform::Screen& screen, SDL_Window* window = nullptr);

    std::function<void()> OnQuit;
    // The window's drawable size in pixels changed.
    std::function<void(Rendering::PixelSize)> OnResized;
    // The window's contents were lost and must be drawn again.
    std::function<void()> OnExposed;
    // Sees every event first; an event it returns true for goes no further (an overlay took it).
    std::function<bool(const SDL_Event&)> Intercept;

    // Starts the input frame and handles every pending event.
    void Pump();
    void Handle(const SDL_Event& event);
    // Sleeps until an event is waiting in SDL's queue for the next Pump, one of `descriptors` (at
    // most four) becomes readable, or `seconds` pass (none: no limit). True unless the time ran out;
    // the caller reads the descriptors. What the display sends is moved into SDL's queue as it
    // arrives; display traffic that makes no event (a cursor's bookkeeping) does not end the wait.
    // Without an X11 display only the descriptors wake it.
    bool WaitFor(std::optional<double> seconds, std::span<const int> descriptors = {});

  private:
    static constexpr int FullPumpInterval = 20;

    void UpdateScale();
    // True when the display server has sent nothing SDL has not seen; false when it cannot tell.
    bool DisplayIsQuiet() const;
    static bool HasQueuedEvents();
    Math::Vector2 ToScreen(int x, int y) const;

    Input::InputState& _input;
    const Platform::Screen& _screen;
    SDL_Window* _window;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    void* _x11Display = nullptr;
    int _framesSincePump = 0;
    // WaitFor ended on its timeout: the display sent nothing since.
    bool _quietAfterWait = false;
};
} // namespace Engine::Backends::Sdl
