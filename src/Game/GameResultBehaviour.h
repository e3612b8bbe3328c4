#pragma once

#include "Game/IGameResultBehaviour.h"
#include "Game/StartAnimations/IWinAnimationProvider.h"
#include "Game/UI/GameScreen/NewGameType.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/ViewModule/IViewModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The victory flow. A run:
//   1. adds one to the stored count of won matches ("finished_matches_amount", easy deals too),
//      before anything is shown, so the win counts whatever happens next;
//   2. takes the match result and starts hiding the game screen (not awaited);
//   3. plays a win animation and opens the level-completed popup at the first of a tap anywhere,
//      the animation's skippable duration (scaled game time) and the animation's end; the
//      animation goes on behind the popup;
//   4. once the player has chosen there, ends the animation and the tap wait (the run's skip
//      token), and completes with Restart for a replay and NewDeal for a new deal; any other
//      choice is an ArgumentOutOfRangeError.
// An error in any step ends the run with it; the skip token's source lives exactly as long as
// the run. Main thread only.

namespace Vantrel::Game
{
class ITableView;

class GameResultBehaviour final : public IGameResultBehaviour
{
  public:
    using Dependencies =
        Di::Inject<ITableView, Modules::ViewModule::IViewModule, Modules::Match::Module::IMatchModule,
                   StartAnimations::IWinAnimationProvider, Modules::Storage::IStorageModule>;

    GameResultBehaviour(std::shared_ptr<ITableView> tableView,
                        std::shared_ptr<Modules::ViewModule::IViewModule> viewModule,
                        std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                        std::shared_ptr<StartAnimations::IWinAnimationProvider> winAnimationProvider,
                        std::shared_ptr<Modules::Storage::IStorageModule> storageModule);

    Async::Task<Modules::Match::Model::EndGameReason> ProcessGameResult() override;

    static Modules::Match::Model::EndGameReason ToEndGameReason(UI::GameScreen::NewGameType choice);

  private:
    const std::shared_ptr<ITableView> _tableView;
    const std::shared_ptr<Modules::ViewModule::IViewModule> _viewModule;
    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    const std::shared_ptr<Modules::Storage::IStorageModule> _storageModule;
    const std::shared_ptr<StartAnimations::IWinAnimationProvider> _winAnimationProvider;
};
} // namespace Vantrel::Game
