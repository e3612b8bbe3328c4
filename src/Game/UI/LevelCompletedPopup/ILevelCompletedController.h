#pragma once

#include "Game/UI/GameScreen/NewGameType.h"
#include "Modules/Match/Model/MatchResult.h"
#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The popup after a won match: reports the match's end, keeps the best results of a scorable deal,
// shows the result and completes with the player's choice, NewDeal or Restart.

namespace Vantrel::Game::UI::LevelCompletedPopup
{
class ILevelCompletedController : public Modules::ViewModule::IController
{
  public:
    virtual Async::Task<GameScreen::NewGameType> Show(Modules::Match::Model::MatchResult resultInfo) = 0;
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
