/*
 * Holds the application's state flags and tells listeners when they change. Each Raise method and
 * Quit stores the new state before it invokes its list, so a listener that asks the application
 * sees the state it is being told of. The constructor fills in the services that the caller left
 * out.
 */
#include "engine/Platform/Application.h"

#include <cstdlib>
#include <string_view>

namespace Engine::Platform
{
Application::Application(Settings settings, std::unique_ptr<IClipboard> clipboard,
                         std::unique_ptr<ILinkOpener> linkOpener)
    : _settings(std::move(settings)), _clipboard(std::move(clipboard)), _linkOpener(std::move(linkOpener))
{
    // OpenUrl and Clipboard dereference these pointers without a check, so a null argument is
    // replaced by a default here.
    if (!_clipboard)
    {
        _clipboard = std::make_unique<MemoryClipboard>();
    }
    if (!_linkOpener)
    {
        _linkOpener = std::make_unique<XdgLinkOpener>();
    }
}

std::string Application::LaunchUrlFromArguments(std::span<const char* const> arguments)
{
    constexpr std::string_view prefix = "--url=";
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        // A null entry counts as an empty text, since a string_view must not be built from a null
        // pointer.
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (argument.starts_with(prefix))
        {
            return std::string(argument.substr(prefix.size()));
        }
        // The first match wins. A "--url" at the very end has no value to take and is passed over,
        // so the result is then empty.
        if (argument == "--url" && i + 1 < arguments.size() && arguments[i + 1] != nullptr)
        {
            return arguments[i + 1];
        }
    }
    return {};
}

Lifetime::Subscription Application::OnPause(std::function<void(bool)> listener)
{
    return _pauseListeners.Subscribe(std::move(listener));
}

Lifetime::Subscription Application::OnFocus(std::function<void(bool)> listener)
{
    return _focusListeners.Subscribe(std::move(listener));
}

Lifetime::Subscription Application::OnLowMemory(std::function<void()> listener)
{
    return _lowMemoryListeners.Subscribe(std::move(listener));
}

Lifetime::Subscription Application::OnQuit(std::function<void()> listener)
{
    return _quitListeners.Subscribe(std::move(listener));
}

void Application::RaisePause(bool paused)
{
    if (_paused == paused)
    {
        return;
    }
    _paused = paused;
    _pauseListeners.Invoke(paused);
}

void Application::RaiseFocus(bool focused)
{
    if (_focused == focused)
    {
        return;
    }
    _focused = focused;
    _focusListeners.Invoke(focused);
}

void Application::RaiseLowMemory()
{
    // Nothing here sets this back to false, and unlike pause and focus, each further warning
    // reaches the listeners again.
    _lowMemory = true;
    _lowMemoryListeners.Invoke();
}

void Application::Quit()
{
    if (_quitRequested)
    {
        return;
    }
    // Set before the listeners run, so a listener that calls Quit itself returns at the check
    // above.
    _quitRequested = true;
    _quitListeners.Invoke();
}

void Application::ForceCrash()
{
    std::abort();
}
} // namespace Engine::Platform
