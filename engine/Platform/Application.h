#pragma once

#include "BuildSettings.h"
#include "engine/Platform/IClipboard.h"
#include "engine/Platform/LinkOpener.h"
#include "engine/Platform/RuntimePlatform.h"
#include "runtime/Lifetime/CallbackList.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Application-wide services: pause, focus and low-memory notifications (raised by the backend in
// step 2 of a frame), quitting, the launch URL, the version, opening links, the clipboard, the
// runtime platform setting, and a forced crash.

namespace Engine::Platform
{
class Application
{
  public:
    struct Settings
    {
        std::string Version = std::string(BuildSettings::AppVersion);
        RuntimePlatform Platform = RuntimePlatform::Android;
        std::string LaunchUrl;
    };

    explicit Application(Settings settings, std::unique_ptr<IClipboard> clipboard = nullptr,
                         std::unique_ptr<ILinkOpener> linkOpener = nullptr);

    // The launch URL from the command line: "--url=<url>" or "--url <url>"; empty without one.
    static std::string LaunchUrlFromArguments(std::span<const char* const> arguments);

    const std::string& Version() const noexcept { return _settings.Version; }
    const std::string& LaunchUrl() const noexcept { return _settings.LaunchUrl; }
    RuntimePlatform Platform() const noexcept { return _settings.Platform; }
    void SetPlatform(RuntimePlatform platform) noexcept { _settings.Platform = platform; }

    bool IsPaused() const noexcept { return _paused; }
    bool IsFocused() const noexcept { return _focused; }
    bool IsLowMemory() const noexcept { return _lowMemory; }

    // Listeners run in the order they subscribed; a repeated state is not raised again.
    Lifetime::Subscription OnPause(std::function<void(bool)> listener);
    Lifetime::Subscription OnFocus(std::function<void(bool)> listener);
    Lifetime::Subscription OnLowMemory(std::function<void()> listener);
    Lifetime::Subscription OnQuit(std::function<void()> listener);
    void RaisePause(bool paused);
    void RaiseFocus(bool focused);
    void RaiseLowMemory();

    // Runs the quit listeners once and marks the application as quitting; the frame loop stops.
    void Quit();
    bool IsQuitRequested() const noexcept { return _quitRequested; }

    bool OpenUrl(const std::string& url) { return _linkOpener->Open(url); }
    IClipboard& Clipboard() noexcept { return *_clipboard; }

    // Ends the process at once as a fatal error (SIGABRT): no quit listeners, no save, no
    // unwinding.
    [[noreturn]] static void ForceCrash();

  private:
    Settings _settings;
    std::unique_ptr<IClipboard> _clipboard;
    std::unique_ptr<ILinkOpener> _linkOpener;
    Lifetime::CallbackList<bool> _pauseListeners;
    Lifetime::CallbackList<bool> _focusListeners;
    Lifetime::CallbackList<> _lowMemoryListeners;
    Lifetime::CallbackList<> _quitListeners;
    bool _paused = false;
    bool _focused = true;
    bool _lowMemory = false;
    bool _quitRequested = false;
};
} // namespace Engine::Platform
