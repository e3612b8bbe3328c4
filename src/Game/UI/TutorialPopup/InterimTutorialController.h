#pragma once

#include "Game/UI/TutorialPopup/ITutorialController.h"
#include "Modules/ViewModule/Controller.h"

// Stands in for the tutorial until it is built: it is never shown, so both calls end at once.

namespace Vantrel::Game::UI::TutorialPopup
{
class InterimTutorialController final : public Modules::ViewModule::Controller<Modules::ViewModule::IView>,
                                        public ITutorialController
{
  public:
    Async::Task<> Show() override { return Async::Task<>::CompletedTask(); }
    Async::Task<> ShowIfNotShown() override { return Async::Task<>::CompletedTask(); }
};
} // namespace Vantrel::Game::UI::TutorialPopup
