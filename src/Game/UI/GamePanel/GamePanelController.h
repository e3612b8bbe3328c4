#pragma once

#include "Game/UI/GamePanel/IGamePanelController.h"
#include "Game/UI/GamePanel/IGamePanelView.h"
#include "Modules/ViewModule/Controller.h"

// The game panel as the game object reaches it through the view module: every call goes to the
// GamePanelView on the same object.

namespace Vantrel::Game::UI::GamePanel
{
class GamePanelController final : public Modules::ViewModule::Controller<IGamePanelView>,
                                  public IGamePanelController
{
  public:
    void Setup(GamePanelData data) override { Panel().Setup(std::move(data)); }
    void ResetPanel() override { Panel().ResetPanel(); }
    Async::Task<> AnimateTimeToScore(int targetScore) override
    {
        return Panel().AnimateTimeToScore(targetScore);
    }

  private:
    IGamePanelView& Panel()
    {
        IGamePanelView* view = View();
        if (view == nullptr)
        {
            throw std::logic_error("The game panel controller has no view beside it");
        }
        return *view;
    }
};
} // namespace Vantrel::Game::UI::GamePanel
