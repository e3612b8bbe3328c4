/*
 * Joins window or offscreen surface, text, sound and events into the backend that the engine's
 * loop drives. Attach builds the event pump from the host's targets and must come before Pump,
 * WaitForEvents and SetEventIntercept, which throw std::logic_error otherwise. The wait watches
 * two descriptors besides SDL's events: the eventfd that Wake writes and the signalfd. It empties
 * the first itself but leaves a signal for the next Pump, which turns it into a quit event.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include "engine/Audio/IAudioDevice.h"
#include "engine/Audio/NullAudioDevice.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/backends/sdl/SdlAudioOutput.h"
#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Engine::Backends::Sdl
{
SdlBackend::SignalWatch::SignalWatch()
{
    sigset_t quitting;
    sigemptyset(&quitting);
    sigaddset(&quitting, SIGINT);
    sigaddset(&quitting, SIGTERM);
    // A signalfd gets only signals that are blocked; unblocked, they would still have their usual
    // effect. Threads inherit this mask when they start, so it has to be set before any are made.
    if (pthread_sigmask(SIG_BLOCK, &quitting, &_previous) != 0)
    {
        throw std::runtime_error("cannot block SIGINT and SIGTERM");
    }
    _descriptor = ::signalfd(-1, &quitting, SFD_CLOEXEC | SFD_NONBLOCK);
    if (_descriptor < 0)
    {
        // Saved before the next call can change errno. The destructor does not run for a
        // constructor that throws, so the old mask is put back here.
        const int error = errno;
        pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
        throw std::system_error(error, std::generic_category(), "cannot watch SIGINT and SIGTERM");
    }
    // Blocked, SDL's own handlers would never run; it need not install them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

SdlBackend::SignalWatch::~SignalWatch()
{
    ::close(_descriptor);
    // A signal that nobody took is still pending, and takes its usual effect once the old mask
    // lets it through.
    pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
}

bool SdlBackend::SignalWatch::Take() noexcept
{
    bool taken = false;
    signalfd_siginfo info{};
    // The descriptor does not block, so the read fails once it is empty and ends the loop. SIGINT
    // and SIGTERM waiting together give a single true.
    while (::read(_descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
    {
        taken = true;
    }
    return taken;
}

// Members are built in the order in which the class declares them: the signals are blocked before
// SDL starts its threads, and the session lives before the device, the text and the sound and
// outlasts them.
SdlBackend::SdlBackend(SdlBackendOptions options)
    : _session({.Offscreen = options.Offscreen}),
      _device(options.Offscreen ? SdlRenderDevice::CreateOffscreen(options.Size)
                                : SdlRenderDevice::CreateWindowed(options.Title, options.Size)),
      _text(std::make_unique<SdlTextRasterizer>()),
      _audio(options.Audio ? CreateAudioDevice() : std::make_unique<Audio::NullAudioDevice>()),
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
    // Gives the host a valid size at once, without waiting for a first resize event.
    _targets.Screen->SetSize(size.W, size.H);
    _pump = std::make_unique<SdlEventPump>(*_targets.Input, *_targets.Screen, _device->Window());
    _pump->OnQuit = [this] { _targets.Application->Quit(); };
    _pump->OnResized = [this](Rendering::PixelSize pixels)
    {
        // The surface and the screen have the new size before the host is told, so its callback
        // can already lay out and draw with it.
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
    // Also when frames run back to back and never wait.
    if (_signals.Take())
    {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Queued before the pump runs, so that this same pass can handle it like the close button.
        SDL_PushEvent(&quit);
    }
    _pump->Pump();
}

void SdlBackend::DrainWakes() noexcept
{
    std::uint64_t count = 0;
    // Reading an eventfd returns its counter and sets it to zero, so three wakes are cleared by
    // one read. With none waiting, the read fails at once and that is ignored.
    [[maybe_unused]] const auto read = ::read(_wake, &count, sizeof count);
}

bool SdlBackend::WaitForEvents(std::optional<double> timeoutSeconds)
{
    if (!_pump)
    {
        throw std::logic_error("the SDL backend waited before it was attached");
    }
    const int descriptors[] = {_wake, _signals.Descriptor()};
    const bool woken = _pump->WaitFor(timeoutSeconds, descriptors);
    // A signal stays readable until the next pump takes it.
    DrainWakes();
    return woken;
}

// Other threads may call this while the main thread sleeps. A wake sent before the wait begins
// stays in the counter and ends that wait immediately.
void SdlBackend::Wake() noexcept
{
    const std::uint64_t one = 1;
    // A full counter already wakes the wait, so a failed write loses nothing.
    [[maybe_unused]] const auto written = ::write(_wake, &one, sizeof one);
}

void SdlBackend::Sleep(double seconds)
{
    // Zero and negative times return at once.
    if (seconds > 0.0)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

Rendering::PixelSize SdlBackend::ScreenSize() const
{
    return _device->ScreenSize();
}

// The backend keeps ownership; the pointer is good only while it lives, as is the one from
// TextRasterizer.
Rendering::IRenderDevice* SdlBackend::RenderDevice() noexcept
{
    return _device.get();
}

Rendering::ITextRasterizer* SdlBackend::TextRasterizer() noexcept
{
    return _text.get();
}
} // namespace Engine::Backends::Sdl
