#pragma once

#include "Game/UI/GamePanel/GamePanelData.h"
#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The strip of the running match's time, score and moves. Setup binds it to one match until
// ResetPanel, which ends the bindings and shows zeros. AnimateTimeToScore counts the score up to a
// target while the time counts down to zero, and completes when both have.

namespace Vantrel::Game::UI::GamePanel
{
class IGamePanelController : public Modules::ViewModule::IController
{
  public:
    virtual void Setup(GamePanelData data) = 0;
    virtual void ResetPanel() = 0;
    virtual Async::Task<> AnimateTimeToScore(int targetScore) = 0;
};
} // namespace Vantrel::Game::UI::GamePanel
