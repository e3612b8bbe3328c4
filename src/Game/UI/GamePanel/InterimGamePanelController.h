#pragma once

#include "Game/UI/GamePanel/IGamePanelController.h"
#include "Modules/ViewModule/Controller.h"

// Stands in for the game panel until it is built: shows nothing.

namespace Vantrel::Game::UI::GamePanel
{
class InterimGamePanelController final : public Modules::ViewModule::Controller<Modules::ViewModule::IView>,
                                         public IGamePanelController
{
  public:
    void Setup(GamePanelData) override {}
    void ResetPanel() override {}
    Async::Task<> AnimateTimeToScore(int) override { return Async::Task<>::CompletedTask(); }
};
} // namespace Vantrel::Game::UI::GamePanel
