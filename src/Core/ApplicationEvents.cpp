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

template <typename TListener, typename TCall>
void ApplicationEvents::Notify(const char* operation, bool flag, TCall call)
{
    // Composed here and passed without arguments, so it is written as it stands.
    const std::string line = std::string(operation) + " " + (flag ? "True" : "False");
    _logger->Debug(line);
    for (const auto& listener : _provider->Get<TListener>())
    {
        try
        {
            call(*listener);
        }
        catch (const std::exception& error)
        {
            _logger->Error(error);
        }
        catch (...)
        {
            _logger->Error("{0} failed with an error that is not a std::exception", operation);
        }
    }
}
} // namespace Vantrel::Core
