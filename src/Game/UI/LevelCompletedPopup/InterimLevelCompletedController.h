#pragma once

#include "Extensions/InputHelper.h"
#include "Game/UI/LevelCompletedPopup/ILevelCompletedController.h"
#include "Modules/ViewModule/Controller.h"

// Stands in for the level-completed popup until it is built: nothing is shown or stored, and the
// first tap anywhere after it opens chooses a new deal. Deactivating it cancels an open Show.

namespace Vantrel::Game::UI::LevelCompletedPopup
{
class InterimLevelCompletedController final
    : public Modules::ViewModule::Controller<Modules::ViewModule::IView>,
      public ILevelCompletedController
{
  public:
    Async::Task<GameScreen::NewGameType> Show(Modules::Match::Model::MatchResult) override
    {
        return ChooseAtTap(DestroyToken());
    }

  private:
    static Async::Task<GameScreen::NewGameType> ChooseAtTap(Async::CancellationToken token)
    {
        Async::Task<> tap = Extensions::InputHelper::OnAnyTapAsync(token);
        co_await std::move(tap);
        co_return GameScreen::NewGameType::NewDeal;
    }
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
