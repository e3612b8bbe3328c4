#pragma once

// Told when the application is paused (sent to the background) or resumed. Bound with
// DiContainerExtensions::BindWithLifetime anywhere, a listener is reached by ApplicationEvents
// through the root container.

namespace Vantrel::Core
{
class IAppPauseListener
{
  public:
    virtual ~IAppPauseListener() = default;
    virtual void OnAppPause(bool isPause) = 0;
};
} // namespace Vantrel::Core
