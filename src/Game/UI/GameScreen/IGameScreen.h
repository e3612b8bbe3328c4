#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The game screen's view as its controller drives it.

namespace Vantrel::Game::UI::GameScreen
{
class IGameScreen : public Modules::ViewModule::IView
{
  public:
    virtual Async::Task<> Show() = 0;
    virtual Async::Task<> Hide() = 0;
    virtual void ResetScreen() = 0;
    // No move is left: the play button glints and the hint button never does.
    virtual void ShowNoAvailableMoves(bool show) = 0;
    virtual void ShowAutoComplete(bool isShow) = 0;
    virtual void SetUndoButtonInteractable(bool isActive) = 0;
    virtual void SetHintButtonInteractable(bool isActive) = 0;
};
} // namespace Vantrel::Game::UI::GameScreen
