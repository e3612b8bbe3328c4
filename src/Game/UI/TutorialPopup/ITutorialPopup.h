#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The tutorial's popup, as its controller shows it: Show completes when the player has closed it.

namespace Vantrel::Game::UI::TutorialPopup
{
class ITutorialPopup : public Modules::ViewModule::IView
{
  public:
    virtual Async::Task<> Show() = 0;
};
} // namespace Vantrel::Game::UI::TutorialPopup
