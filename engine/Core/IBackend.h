#pragma once

#include "engine/Rendering/PixelRect.h"

#include <functional>
#include <optional>

// What the application host needs of the platform it runs on: the event pump of step 2 of a frame,
// a sleep between frames that input and posted work cut short, a render device and text rasteriser
// (none headless), sound, and the screen's size. The headless backend takes its input from the
// test; the SDL backend from a window (or an offscreen surface).
//
// The host attaches the backend once, before its first frame: Pump then delivers input into the
// input state, application events (pause, focus, low memory, quit) to the application, and screen
// changes to the screen and the callbacks. What Attach names must outlive the backend's use of it.

namespace Engine::Audio
{
class IAudioDevice;
}
namespace Engine::Input
{
class InputState;
}
namespace Engine::Platform
{
class Application;
class Screen;
} // namespace Engine::Platform
namespace Engine::Rendering
{
class IRenderDevice;
class ITextRasterizer;
} // namespace Engine::Rendering

namespace Engine::Core
{
struct BackendTargets
{
    Input::InputState* Input = nullptr;
    Platform::Application* Application = nullptr;
    Platform::Screen* Screen = nullptr;
    // The screen's size changed (the screen already has the new one).
    std::function<void()> OnResized;
    // The screen's contents were lost: everything must be drawn again.
    std::function<void()> OnExposed;
};

class IBackend
{
  public:
    virtual ~IBackend() = default;

    // Sets the screen's size at once; a second call replaces the targets.
    virtual void Attach(BackendTargets targets) = 0;
    // Step 2 of a frame: starts the input frame and delivers everything that arrived.
    virtual void Pump() = 0;
    // Sleeps until input or another event arrives, Wake is called, or `timeoutSeconds` pass (no
    // timeout: until something arrives). True when something arrived or Wake was called; false when
    // the time ran out, or when nothing can ever arrive (a headless backend asked to wait forever).
    virtual bool WaitForEvents(std::optional<double> timeoutSeconds) = 0;
    // Thread-safe: ends the current or the next WaitForEvents (work was posted for the main thread).
    virtual void Wake() noexcept = 0;
    // Sleeps `seconds` whatever arrives meanwhile (what arrives waits for the next Pump).
    virtual void Sleep(double seconds) = 0;

    virtual Rendering::PixelSize ScreenSize() const = 0;
    // Null when nothing is drawn.
    virtual Rendering::IRenderDevice* RenderDevice() noexcept = 0;
    virtual Rendering::ITextRasterizer* TextRasterizer() noexcept = 0;
    virtual Audio::IAudioDevice& AudioDevice() = 0;
};
} // namespace Engine::Core
