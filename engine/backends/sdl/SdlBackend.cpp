#include "engine/backends/sdl/SdlBackend.h"

#include "engine/Audio/IAudioDevice.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/backends/sdl/SdlAudioDevice.h"
#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Engine::Backends::Sdl
{
SdlBackend::SdlBackend(SdlBackendOptions options)
    : _session({.Offscreen = options.Offscreen, .Audio = options.Audio}),
      _device(options.Offscreen ? SdlRenderDevice::CreateOffscreen(options.Size)
                                : SdlRenderDevice::CreateWindowed(options.Title, options.Size)),
      _text(std::make_unique<SdlTextRasterizer>()), _audio(CreateAudioDevice(_session)),
      _wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (_wake < 0)
    {
        throw std::system_error(errno, std::generic_category(), "cannot make the wake descriptor");
    }
}

SdlBackend::~SdlBackend()
{
    ::close(_wake);
}

void SdlBackend::Attach(Core::BackendTargets targets)
{
    if (targets.Input == nullptr || targets.Application == nullptr || targets.Screen == nullptr)
    {
        throw std::invalid_argument("the SDL backend needs an input state, an application and a screen");
    }
    _targets = std::move(targets);
    const Rendering::PixelSize size = _device->ScreenSize();
    _targets.Screen->SetSize(size.W, size.H);
    _pump = std::make_unique<SdlEventPump>(*_targets.Input, *_targets.Screen, _device->Window());
    _pump->OnQuit = [this] { _targets.Application->Quit(); };
    _pump->OnResized = [this](Rendering::PixelSize pixels)
    {
        _device->Resize(pixels);
        _targets.Screen->SetSize(pixels.W, pixels.H);
        if (_targets.OnResized)
        {
            _targets.OnResized();
        }
    };
    _pump->OnExposed = [this]
    {
        if (_targets.OnExposed)
        {
            _targets.OnExposed();
        }
    };
}

void SdlBackend::SetEventIntercept(std::function<bool(const SDL_Event&)> intercept)
{
    if (!_pump)
    {
        throw std::logic_error("the SDL backend takes an event intercept once it is attached");
    }
    _pump->Intercept = std::move(intercept);
}

void SdlBackend::Pump()
{
    if (!_pump)
    {
        throw std::logic_error("the SDL backend was pumped before it was attached");
    }
    _pump->Pump();
}

bool SdlBackend::WaitForEvents(std::optional<double> timeoutSeconds)
{
    if (!_pump)
    {
        throw std::logic_error("the SDL backend waited before it was attached");
    }
    return _pump->WaitFor(timeoutSeconds, _wake);
}

void SdlBackend::Wake() noexcept
{
    const std::uint64_t one = 1;
    // A full counter already wakes the wait, so a failed write loses nothing.
    [[maybe_unused]] const auto written = ::write(_wake, &one, sizeof one);
}

void SdlBackend::Sleep(double seconds)
{
    if (seconds > 0.0)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

Rendering::PixelSize SdlBackend::ScreenSize() const
{
    return _device->ScreenSize();
}

Rendering::IRenderDevice* SdlBackend::RenderDevice() noexcept
{
    return _device.get();
}

Rendering::ITextRasterizer* SdlBackend::TextRasterizer() noexcept
{
    return _text.get();
}
} // namespace Engine::Backends::Sdl
