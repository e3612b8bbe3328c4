// The settings module's operations, seen inside the module and by the settings popup. A toggle
// stores the new state first and then publishes it, so a subscriber that reads the model already
// sees it; it returns the new state. On a device that cannot vibrate ToggleVibration changes
// nothing and returns false.
#pragma once

#include "runtime/Async/ReactiveProperty.h"

namespace Vantrel::Modules::Settings::Interactor
{

class ISettingsInteractor
{
  public:
    virtual ~ISettingsInteractor() = default;

    virtual Async::ReactiveProperty<bool>& IsMusicEnabled() = 0;
    virtual Async::ReactiveProperty<bool>& IsSoundsEnabled() = 0;
    virtual Async::ReactiveProperty<bool>& IsVibrationEnabled() = 0;
    virtual bool ToggleMusic() = 0;
    virtual bool ToggleSounds() = 0;
    virtual bool ToggleVibration() = 0;
};

} // namespace Vantrel::Modules::Settings::Interactor
