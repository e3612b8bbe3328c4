#include "engine/backends/sdl/SdlEventPump.h"

#include "engine/Input/InputState.h"
#include "engine/Platform/Screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <poll.h>
#include <thread>
#include <utility>

namespace Engine::Backends::Sdl
{
namespace
{
std::optional<Input::KeyCode> ToKeyCode(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_UP:
        return Input::KeyCode::UpArrow;
    case SDLK_DOWN:
        return Input::KeyCode::DownArrow;
    case SDLK_RIGHT:
        return Input::KeyCode::RightArrow;
    case SDLK_LEFT:
        return Input::KeyCode::LeftArrow;
    case SDLK_F1:
        return Input::KeyCode::F1;
    case SDLK_AC_BACK:
        return Input::KeyCode::Escape;
    default:
        break;
    }
    // SDL's printable and control keys carry their ASCII code, as ours do.
    if (key >= SDLK_BACKSPACE && key <= SDLK_DELETE)
        return static_cast<Input::KeyCode>(key);
    return std::nullopt;
}
} // namespace

SdlEventPump::SdlEventPump(Input::InputState& input, const Platform::Screen& screen, SDL_Window* window)
    : _input(input), _screen(screen), _window(window)
{
    UpdateScale();
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11)
        _x11Display = info.info.x11.display;
#endif
}

bool SdlEventPump::DisplayIsQuiet() const
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (_x11Display == nullptr)
        return false;
    auto* display = static_cast<Display*>(_x11Display);
    // Events Xlib already read (a round trip while presenting reads them) wait in its queue.
    if (QLength(display) > 0)
        return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    return poll(&connection, 1, 0) == 0;
#else
    return false;
#endif
}

void SdlEventPump::UpdateScale()
{
    if (_window == nullptr)
        return;
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(_window, &points, &pointsHigh);
    SDL_GetWindowSizeInPixels(_window, &pixels, &pixelsHigh);
    if (points > 0 && pointsHigh > 0)
    {
        _scaleX = static_cast<float>(pixels) / static_cast<float>(points);
        _scaleY = static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh);
    }
}

Math::Vector2 SdlEventPump::ToScreen(int x, int y) const
{
    // The centre of the pixel under the point, counted from the bottom.
    return {(static_cast<float>(x) + 0.5f) * _scaleX,
            static_cast<float>(_screen.Height()) - (static_cast<float>(y) + 0.5f) * _scaleY};
}

void SdlEventPump::Pump()
{
    _input.BeginFrame();
    const bool quiet = std::exchange(_quietAfterWait, false);
    SDL_Event event;
    // Pumping asks the display server for news, which at 60 frames a second is most of what an
    // idle window costs. While its connection is quiet only SDL's own queue is read, and a full
    // pump still runs a few times a second for what arrives another way (signals).
    if (++_framesSincePump < FullPumpInterval && (quiet || DisplayIsQuiet()))
    {
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            Handle(event);
        return;
    }
    _framesSincePump = 0;
    // One pump a frame: polling event by event would ask the display server again for each one.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        Handle(event);
}

bool SdlEventPump::HasQueuedEvents()
{
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

bool SdlEventPump::WaitFor(std::optional<double> seconds, std::span<const int> descriptors)
{
    using Clock = std::chrono::steady_clock;
    const bool timed = seconds.has_value();
    const Clock::time_point deadline = timed ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                                  std::chrono::duration<double>(*seconds))
                                             : Clock::time_point::max();
    if (HasQueuedEvents())
        return true;
    int displayDescriptor = -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    auto* display = static_cast<Display*>(_x11Display);
    if (display != nullptr)
        displayDescriptor = ConnectionNumber(display);
#endif
    for (;;)
    {
#if defined(SDL_VIDEO_DRIVER_X11)
        // Events Xlib already read (a round trip while presenting reads them) wait in its queue.
        if (display != nullptr && QLength(display) > 0)
        {
            SDL_PumpEvents();
            if (HasQueuedEvents())
                return true;
        }
#endif
        timespec timeout{};
        const timespec* limit = nullptr;
        if (timed)
        {
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero())
            {
                _quietAfterWait = displayDescriptor >= 0;
                return false;
            }
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout = {static_cast<time_t>(nanoseconds / 1'000'000'000),
                       static_cast<long>(nanoseconds % 1'000'000'000)};
            limit = &timeout;
        }
        std::array<pollfd, 5> polled{};
        nfds_t count = 0;
        if (displayDescriptor >= 0)
            polled[count++] = {displayDescriptor, POLLIN, 0};
        const nfds_t firstOther = count;
        for (const int descriptor : descriptors.first(std::min<std::size_t>(descriptors.size(), 4)))
            polled[count++] = {descriptor, POLLIN, 0};
        const int ready = ppoll(polled.data(), count, limit, nullptr);
        if (ready == 0)
        {
            _quietAfterWait = displayDescriptor >= 0;
            return false;
        }
        if (ready < 0 && errno != EINTR)
        {
            // Nothing to wait on that works: sleep out the time so the caller does not spin.
            if (timed)
                std::this_thread::sleep_until(deadline);
            return false;
        }
        for (nfds_t i = firstOther; i < count; ++i)
            if ((polled[i].revents & POLLIN) != 0)
                return true;
        // Read what came into SDL's queue, so that the connection is quiet again (also after a wait
        // that a signal interrupted).
        SDL_PumpEvents();
        if (HasQueuedEvents())
            return true;
    }
}

void SdlEventPump::Handle(const SDL_Event& event)
{
    if (Intercept && Intercept(event))
    {
        return;
    }
    switch (event.type)
    {
    case SDL_QUIT:
        if (OnQuit)
            OnQuit();
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0)
            if (const auto key = ToKeyCode(event.key.keysym.sym))
                _input.KeyDown(*key);
        break;
    case SDL_KEYUP:
        if (const auto key = ToKeyCode(event.key.keysym.sym))
            _input.KeyUp(*key);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
        {
            _input.SetTouchInput(event.button.which == SDL_TOUCH_MOUSEID);
            _input.PointerDown(ToScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _input.PointerUp(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        _input.PointerMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        {
            UpdateScale();
            if (OnResized && _window != nullptr)
            {
                int w = 0, h = 0;
                SDL_GetWindowSizeInPixels(_window, &w, &h);
                OnResized({w, h});
            }
        }
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED && OnExposed)
            OnExposed();
        break;
    default:
        break;
    }
}
} // namespace Engine::Backends::Sdl
