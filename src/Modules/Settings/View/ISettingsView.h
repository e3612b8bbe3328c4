#pragma once

#include "Modules/Settings/View/SettingsViewData.h"
#include "Modules/ViewModule/IController.h"

// The settings popup's view, and the operations its controls call on the controller beside it.

namespace Vantrel::Modules::Settings::View
{
class ISettingsView : public ViewModule::IView
{
  public:
    // Takes the switches' state and starts listening to the settings button.
    virtual void Initialize(SettingsViewData viewData) = 0;
};

class ISettingsViewController : public ViewModule::IViewController
{
  public:
    // Each flips its setting and returns the new state (vibration: false on a device that cannot
    // vibrate, where nothing changes).
    virtual bool ToggleMusic() = 0;
    virtual bool ToggleSounds() = 0;
    virtual bool ToggleVibration() = 0;
    // Open the information popup and the tutorial, the match clock paused while they show.
    virtual void ShowInfo() = 0;
    virtual void ShowTutorial() = 0;
};
} // namespace Vantrel::Modules::Settings::View
