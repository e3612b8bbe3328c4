/*
 * Relays the engine's pause and focus changes to listeners resolved from the container. The
 * subscriptions opened in OnCreated call the two handlers, which both go through Notify; it
 * resolves the listeners, calls them in turn and hands failures to LogError. Construct must have
 * run before the first change arrives, since Notify uses the logger and the provider without a
 * check.
 */
#include "Core/ApplicationEvents.h"

#include "Core/IAppFocusListener.h"
#include "Core/IAppPauseListener.h"
#include "engine/Platform/Application.h"

#include <exception>
#include <string>
#include <utility>

namespace Vantrel::Core
{
void ApplicationEvents::Construct(std::shared_ptr<Logger::IULogger> logger,
                                  std::shared_ptr<DI::ILifeTimeTypesProvider> provider)
{
    _logger = std::move(logger);
    _provider = std::move(provider);
}

void ApplicationEvents::OnCreated()
{
    _pauseSubscription = _application->OnPause([this](bool isPause) { OnApplicationPause(isPause); });
    _focusSubscription = _application->OnFocus([this](bool isFocus) { OnApplicationFocus(isFocus); });
}

void ApplicationEvents::OnDestroyed()
{
    // Both callbacks capture this, so they must be dropped before the component is gone.
    _pauseSubscription.Dispose();
    _focusSubscription.Dispose();
}

void ApplicationEvents::OnApplicationPause(bool isPause)
{
    Notify<IAppPauseListener>("OnAppPause", isPause,
                              [isPause](IAppPauseListener& listener) { listener.OnAppPause(isPause); });
}

void ApplicationEvents::OnApplicationFocus(bool isFocus)
{
    Notify<IAppFocusListener>("OnAppFocus", isFocus,
                              [isFocus](IAppFocusListener& listener) { listener.OnAppFocus(isFocus); });
}

// Rethrows the stored exception to find out its type, so error must not be null. A std::exception
// is logged as itself; for anything else the operation's name is all there is to report.
void ApplicationEvents::LogError(const char* operation, const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        _logger->Error(e);
    }
    catch (...)
    {
        _logger->Error("{0} failed with an error that is not a std::exception", operation);
    }
}

// The template can be defined in this source file because the two handlers above are what
// instantiates it.
template <typename TListener, typename TCall>
void ApplicationEvents::Notify(const char* operation, bool flag, TCall call)
{
    // Composed here and passed without arguments, so it is written as it stands.
    const std::string line = std::string(operation) + " " + (flag ? "True" : "False");
    _logger->Debug(line);
    // A listener that cannot be made is logged like one that throws; the others are still called.
    const auto listeners = _provider->Get<TListener>([this, operation](std::exception_ptr error)
                                                     { LogError(operation, error); });
    for (const auto& listener : listeners)
    {
        try
        {
            call(*listener);
        }
        catch (...)
        {
            LogError(operation, std::current_exception());
        }
    }
}
} // namespace Vantrel::Core
