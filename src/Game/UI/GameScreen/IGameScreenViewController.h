#pragma once

#include "Game/UI/GameScreen/NewGameType.h"
#include "Modules/ViewModule/IController.h"

// What the game screen's buttons do, as the view reaches it.

namespace Vantrel::Game::UI::GameScreen
{
class IGameScreenViewController : public Modules::ViewModule::IViewController
{
  public:
    virtual void Undo() = 0;
    virtual void Hint() = 0;
    virtual void AutoComplete() = 0;
    // None changes nothing; Restart replays the deal and NewDeal deals a new one, both at once.
    virtual void ForceNewGame(NewGameType newGameType) = 0;
};
} // namespace Vantrel::Game::UI::GameScreen
