#pragma once

#include "Game/UI/GameScreen/NewGameType.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedViewData.h"
#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The popup after a won match, as its controller shows it: Show completes with the player's choice.

namespace Vantrel::Game::UI::LevelCompletedPopup
{
class ILevelCompletedPopup : public Modules::ViewModule::IView
{
  public:
    virtual Async::Task<GameScreen::NewGameType> Show(LevelCompletedViewData viewData) = 0;
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
