#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The paged tutorial. Show completes when the player has closed it; ShowIfNotShown shows it only
// until the player has closed it once after an automatic show (remembered in the preferences).

namespace Vantrel::Game::UI::TutorialPopup
{
class ITutorialController : public Modules::ViewModule::IController
{
  public:
    virtual Async::Task<> Show() = 0;
    virtual Async::Task<> ShowIfNotShown() = 0;
};
} // namespace Vantrel::Game::UI::TutorialPopup
