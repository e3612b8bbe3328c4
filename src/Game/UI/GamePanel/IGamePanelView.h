#pragma once

#include "Game/UI/GamePanel/GamePanelData.h"
#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The labels of the game panel, as its controller drives them (see IGamePanelController).

namespace Vantrel::Game::UI::GamePanel
{
class IGamePanelView : public Modules::ViewModule::IView
{
  public:
    virtual void Setup(GamePanelData data) = 0;
    virtual void ResetPanel() = 0;
    virtual Async::Task<> AnimateTimeToScore(int targetScore) = 0;
};
} // namespace Vantrel::Game::UI::GamePanel
