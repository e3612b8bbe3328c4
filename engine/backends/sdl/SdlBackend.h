#pragma once

#include "engine/Core/IBackend.h"
#include "engine/backends/sdl/SdlSession.h"

#include <functional>
#include <memory>
#include <signal.h>
#include <string>

union SDL_Event;

// The desktop backend on SDL2: a resizable window drawn by the software renderer (or an offscreen
// surface, for tests and benchmarks, with SDL's dummy video and audio drivers), text in the DejaVu
// faces, and sound through the sound card while something plays (else nowhere; nothing of it starts
// before the first sound). Its pump turns the
// window's events into input, the close button and SIGINT or SIGTERM into the application's quit,
// and resizes and exposures into the host's callbacks. Its wait sleeps on the display connection,
// an eventfd that Wake writes, and a signalfd: while the backend lives SIGINT and SIGTERM are
// blocked in the thread that made it and in the threads started after it (make it first), so that
// they wake the main thread's wait wherever the kernel would have delivered them.

namespace Engine::Backends::Sdl
{
class SdlEventPump;
class SdlRenderDevice;
class SdlTextRasterizer;

struct SdlBackendOptions
{
    std::string Title = "Tavik";
    Rendering::PixelSize Size{1280, 720};
    bool Offscreen = false;
    // False: sound goes nowhere (a NullAudioDevice).
    bool Audio = true;
};

class SdlBackend final : public Core::IBackend
{
  public:
    explicit SdlBackend(SdlBackendOptions options = {});
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    void Attach(Core::BackendTargets targets) override;
    void Pump() override;
    bool WaitForEvents(std::optional<double> timeoutSeconds) override;
    void Wake() noexcept override;
    void Sleep(double seconds) override;

    Rendering::PixelSize ScreenSize() const override;
    Rendering::IRenderDevice* RenderDevice() noexcept override;
    Rendering::ITextRasterizer* TextRasterizer() noexcept override;
    Audio::IAudioDevice& AudioDevice() override { return *_audio; }

    SdlRenderDevice& Device() noexcept { return *_device; }
    SdlSession& Session() noexcept { return _session; }
    // Sees every event before the engine does; true keeps it from the engine (an overlay took it).
    // Set after Attach; an empty function removes it.
    void SetEventIntercept(std::function<bool(const SDL_Event&)> intercept);

  private:
    // Blocks the signals for as long as it lives and reads them from a signalfd.
    class SignalWatch
    {
      public:
        SignalWatch();
        SignalWatch(const SignalWatch&) = delete;
        SignalWatch& operator=(const SignalWatch&) = delete;
        ~SignalWatch();
        int Descriptor() const noexcept { return _descriptor; }
        // True when a signal was waiting (it is consumed).
        bool Take() noexcept;

      private:
        int _descriptor = -1;
        sigset_t _previous{};
    };

    void DrainWakes() noexcept;

    SignalWatch _signals;
    SdlSession _session;
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<SdlTextRasterizer> _text;
    std::unique_ptr<Audio::IAudioDevice> _audio;
    Core::BackendTargets _targets;
    std::unique_ptr<SdlEventPump> _pump;
    // An eventfd that Wake writes and the wait reads.
    int _wake = -1;
};
} // namespace Engine::Backends::Sdl
