#pragma once

// Told when the application gains or loses focus. Bound with DiContainerExtensions::BindWithLifetime
// anywhere, a listener is reached by ApplicationEvents through the root container.

namespace Vantrel::Core
{
class IAppFocusListener
{
  public:
    virtual ~IAppFocusListener() = default;
    virtual void OnAppFocus(bool isFocus) = 0;
};
} // namespace Vantrel::Core
