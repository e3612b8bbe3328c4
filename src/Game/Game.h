#pragma once

#include "Core/Logger/IULogger.h"
#include "Extensions/ITokenSource.h"
#include "Game/AsyncQueue.h"
#include "Game/ICommandFactory.h"
#include "Game/IGame.h"
#include "Game/IGameResultBehaviour.h"
#include "Game/Input/IMoveEmitter.h"
#include "Game/StartAnimations/IDistributionAnimationProvider.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "Modules/ViewModule/IViewModule.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "runtime/Async/AsyncStream.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

// The scene component that runs the match cycle for the whole session.
//
// When the scene starts: the returned-after-24-hours events when a day has passed since the first
// launch (at every start), the back-key loop, which lives until the component is destroyed (the
// back key at the bottom of the back-key stack asks the quit dialog, and "Yes" quits), and the
// first match (NewDeal), after the loop so that a popup the match opens at once takes the key first.
//
// A match: started through the match engine (a developer deal override counts for every reason;
// the restarts replay the current deal), its card views taken from the pool and registered, dealt
// (the deal animation when the developer switch is on, then always a forced refresh), the
// tutorial and the game screen shown with the UI blocked, the panel set up, the input bound, and
// the queue loop started: one command at a time, each awaited, with the match's gameplay token.
// After each command that leaves the match won, while the gameplay token is not cancelled, the
// victory flow runs: gameplay stops (input unbound, queue completed so its waiting commands are
// dropped, token cancelled), the clock pauses, the victory flow's choice finishes the match and
// starts the next one. An error in the victory flow is logged and the next match is a new deal.
//
// ForceNewGame (the play chooser) stops gameplay, hides the screen, finishes the match and starts
// the next one; it is ignored, with a log line, unless a match is being played and not yet won.
// A lost focus pauses the match clock of a started match; the next move resumes it.
//
// The per-match queue and token source live in the per-match collection; the queue loop holds the
// queue's stream and the token's value, never the pooled source, so clearing the collection never
// frees what a running loop reads. Every flow keeps the destroy token and ends at the first await
// after which it is cancelled. Main thread only.

namespace Vantrel::Game
{
class ITableView;
namespace Cards
{
class ICardViewsProvider;
}

class Game final : public Modules::ViewModule::ComponentBase, public IGame
{
  public:
    using InjectMethod = Di::Inject<Core::Logger::IULogger, ITableView, Modules::ViewModule::IViewModule,
                                    Modules::Match::Module::IMatchModule, Input::IMoveEmitter,
                                    Modules::Storage::IStorageModule, ICommandFactory,
                                    Modules::Reporting::Module::IReportingModule, Cards::ICardViewsProvider,
                                    IGameResultBehaviour, StartAnimations::IDistributionAnimationProvider,
                                    Engine::Platform::Application, Engine::Core::IWallClock>;

    void Construct(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<ITableView> tableView,
                   std::shared_ptr<Modules::ViewModule::IViewModule> viewModule,
                   std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                   std::shared_ptr<Input::IMoveEmitter> moveEmitter,
                   std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
                   std::shared_ptr<ICommandFactory> commandFactory,
                   std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule,
                   std::shared_ptr<Cards::ICardViewsProvider> cardsProvider,
                   std::shared_ptr<IGameResultBehaviour> gameResultBehaviour,
                   std::shared_ptr<StartAnimations::IDistributionAnimationProvider> startAnimationProvider,
                   std::shared_ptr<Engine::Platform::Application> application,
                   std::shared_ptr<Engine::Core::IWallClock> wallClock);

    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void PushCommand(std::shared_ptr<IAsyncCommand> command) override;
    void ForceNewGame(Modules::Match::Model::EndGameReason reason) override;

  protected:
    void OnCreation() override;
    void OnStarted() override;
    // Unbinds the input while the match's card views still exist.
    void OnDestruction() override;

  private:
    using CommandQueue = AsyncQueue<std::shared_ptr<IAsyncCommand>>;

    static Async::Task<> StartGame(Game* self, Modules::Match::Model::EndGameReason reason,
                                   Async::CancellationToken destroyToken);
    static Async::Task<> PlayGame(Game* self, Async::CancellationToken destroyToken);
    static Async::Task<> RunQueue(Game* self, Async::AsyncStream<std::shared_ptr<IAsyncCommand>> commands,
                                  Async::CancellationToken gameplayToken,
                                  Async::CancellationToken destroyToken);
    static Async::Task<> RunVictory(Game* self, Async::CancellationToken destroyToken);
    static Async::Task<> RunForceNewGame(Game* self, Modules::Match::Model::EndGameReason reason,
                                         Async::CancellationToken destroyToken);
    static Async::Task<> BackButtonCheck(Game* self, Async::CancellationToken token);

    void Victory();
    void StopGameplay();
    void FinishGame(Modules::Match::Model::EndGameReason reason);
    std::string ChooseLayoutId(Modules::Match::Model::EndGameReason reason);
    void LogGameStarted();
    void ReportReturnedAfter24Hours();
    void ReportPlayed10Matches();
    void OnFocusChanged(bool hasFocus);

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<ITableView> _tableView;
    std::shared_ptr<Modules::ViewModule::IViewModule> _viewModule;
    std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    std::shared_ptr<Input::IMoveEmitter> _moveEmitter;
    std::shared_ptr<Modules::Storage::IStorageModule> _storageModule;
    std::shared_ptr<ICommandFactory> _commandFactory;
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> _reportingModule;
    std::shared_ptr<Cards::ICardViewsProvider> _cardsProvider;
    std::shared_ptr<IGameResultBehaviour> _gameResultBehaviour;
    std::shared_ptr<StartAnimations::IDistributionAnimationProvider> _startAnimationProvider;
    std::shared_ptr<Engine::Platform::Application> _application;
    std::shared_ptr<Engine::Core::IWallClock> _wallClock;
    // Lent by the pool; held in _matchDisposables and forgotten when gameplay stops.
    Extensions::ITokenSource* _gameplayQueueTokenSource = nullptr;
    // Owned by _matchDisposables; forgotten when gameplay stops.
    CommandQueue* _gameCommandQueue = nullptr;
    std::unique_ptr<Extensions::DisposableCollection> _matchDisposables;
    // From the input's binding to the stop of gameplay.
    bool _isPlaying = false;
};
} // namespace Vantrel::Game
