#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The layer of buttons over the table while a match is played, as the game object and the victory
// flow reach it through the view module. Show and Hide complete when their animation has ended (at
// once when the screen already is shown or hidden); ResetScreen puts the buttons back as at the
// start of a match.

namespace Vantrel::Game::UI::GameScreen
{
class IGameScreenController : public Modules::ViewModule::IController
{
  public:
    virtual Async::Task<> Show() = 0;
    virtual Async::Task<> Hide() = 0;
    virtual void ResetScreen() = 0;
};
} // namespace Vantrel::Game::UI::GameScreen
