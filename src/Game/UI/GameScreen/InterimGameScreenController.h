#pragma once

#include "Game/UI/GameScreen/IGameScreenController.h"
#include "Modules/ViewModule/Controller.h"

// Stands in for the game screen until it is built: no buttons; showing and hiding end at once.

namespace Vantrel::Game::UI::GameScreen
{
class InterimGameScreenController final : public Modules::ViewModule::Controller<Modules::ViewModule::IView>,
                                          public IGameScreenController
{
  public:
    Async::Task<> Show() override { return Async::Task<>::CompletedTask(); }
    Async::Task<> Hide() override { return Async::Task<>::CompletedTask(); }
    void ResetScreen() override {}
};
} // namespace Vantrel::Game::UI::GameScreen
