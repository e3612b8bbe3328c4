/*
 * Runs the matches as a ring of detached coroutines: StartGame leads to PlayGame, which starts
 * RunQueue, and a win or a forced new game passes through StopGameplay and FinishGame back to
 * StartGame. The flows are static and hold the component as a raw pointer, so the match flows
 * check the destroy token after an await before they use it again. What belongs to one match sits
 * in _matchDisposables, and the raw queue and token source pointers are valid only until that is
 * cleared. StopGameplay has to come before FinishGame, which takes away the cards that input and
 * commands work on.
 */
#include "Game/Game.h"

#include "Assets/Scripts/Game/Utils/NativePopup/AndroidNativeDialog.h"
#include "Core/DevOptions/GameOptions.h"
#include "Extensions/BackButtonUtility.h"
#include "Extensions/CancellationTokenExtensions.h"
#include "Extensions/Disposable.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Cards/ICardViewsProvider.h"
#include "Game/Command/CheatWinCommand.h"
#include "Game/Constants/BI.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "Game/ITableView.h"
#include "Game/UI/GamePanel/IGamePanelController.h"
#include "Game/UI/GameScreen/IGameScreenController.h"
#include "Game/UI/TutorialPopup/ITutorialController.h"
#include "Game/Utils/UIBlockerUtility.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/EndGameReasonBIEvent.h"
#include "runtime/Async/OperationCanceledError.h"

#include <chrono>
#include <exception>
#include <utility>
#include <vector>

namespace Vantrel::Game
{
namespace
{
namespace M = Modules::Match::Model;
using Modules::Match::Model::EndGameReason;

// Releases a UI block when the scope ends, however it ends.
struct BlockScope
{
    std::unique_ptr<Lifetime::IDisposable> Block;
    ~BlockScope()
    {
        if (Block)
        {
            Block->Dispose();
        }
    }
};
} // namespace

// Only stores the dependencies. It must have run before OnCreation, which already uses
// _application.
void Game::Construct(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<ITableView> tableView,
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
                     std::shared_ptr<Engine::Core::IWallClock> wallClock)
{
    _logger = std::move(logger);
    _tableView = std::move(tableView);
    _viewModule = std::move(viewModule);
    _matchModule = std::move(matchModule);
    _moveEmitter = std::move(moveEmitter);
    _storageModule = std::move(storageModule);
    _commandFactory = std::move(commandFactory);
    _reportingModule = std::move(reportingModule);
    _cardsProvider = std::move(cardsProvider);
    _gameResultBehaviour = std::move(gameResultBehaviour);
    _startAnimationProvider = std::move(startAnimationProvider);
    _application = std::move(application);
    _wallClock = std::move(wallClock);
}

void Game::OnCreation()
{
    ComponentBase::OnCreation();
    _matchDisposables = std::make_unique<Extensions::DisposableCollection>();
    // One collection serves all matches: StopGameplay empties it between them, and this
    // registration covers a component destroyed in the middle of a match.
    DestroyDisposables().Add(*_matchDisposables);
    DestroyDisposables().Add(_application->OnFocus([this](bool hasFocus) { OnFocusChanged(hasFocus); }));
}

void Game::OnStarted()
{
    ReportReturnedAfter24Hours();
    // The quit request goes to the bottom of the back-key stack before the first match can open a
    // popup (a tutorial shown at once), so the back key closes that popup first.
    Extensions::TaskFlowHelper::Repeat(
        [this](Async::CancellationToken token) { return BackButtonCheck(this, token); }, DestroyToken());
    // With NewDeal, ChooseLayoutId does not ask for an earlier match's layout, which the first
    // start could not offer.
    StartGame(this, EndGameReason::NewDeal, DestroyToken()).Forget();
}

void Game::OnDestruction()
{
    _isPlaying = false;
    // PushCommand tests this pointer, so commands sent during the rest of the teardown are
    // dropped.
    _gameCommandQueue = nullptr;
    _gameplayQueueTokenSource = nullptr;
    // The emitter is null when Construct never ran.
    if (_moveEmitter)
    {
        _moveEmitter->Dispose();
    }
    ComponentBase::OnDestruction();
}

void Game::PushCommand(std::shared_ptr<IAsyncCommand> command)
{
    // There is no queue before the first PlayGame or between matches; a command arriving then is
    // dropped, not kept for the next match.
    if (_gameCommandQueue != nullptr)
    {
        _gameCommandQueue->Publish(std::move(command));
    }
}

void Game::ForceNewGame(EndGameReason reason)
{
    // The flag alone is not enough: between the winning move and the call of Victory the match is
    // won while _isPlaying is still true, and a forced start there would compete with the victory
    // flow.
    if (!_isPlaying || _matchModule->Current().Info().IsVictory())
    {
        _logger->Info("ForceNewGame({0}) ignored: no match is being played, or it is won",
                      static_cast<int>(reason));
        return;
    }
    // Clears _isPlaying at once, so a second ForceNewGame that arrives while the screen is still
    // hiding is ignored.
    StopGameplay();
    RunForceNewGame(this, reason, DestroyToken()).Forget();
}

Async::Task<> Game::StartGame(Game* self, EndGameReason reason, Async::CancellationToken destroyToken)
{
    self->LogGameStarted();
    self->ReportPlayed10Matches();
    // For a restart, ChooseLayoutId reads the match that FinishGame has just ended, so Current()
    // must still give its layout id until StartMatch sets up the new one.
    Async::Task<> start = self->_matchModule->StartMatch(self->ChooseLayoutId(reason));
    co_await std::move(start);
    destroyToken.ThrowIfCancellationRequested();
    PlayGame(self, destroyToken).Forget();
}

Async::Task<> Game::PlayGame(Game* self, Async::CancellationToken destroyToken)
{
    auto queue = std::make_unique<CommandQueue>();
    self->_gameCommandQueue = queue.get();
    // The raw pointer and the stream are taken before the queue moves into the collection, because
    // the local pointer is empty afterwards.
    Async::AsyncStream<std::shared_ptr<IAsyncCommand>> commands = queue->Subscribe();
    self->_matchDisposables->Add(std::move(queue));
    // Linked to the destroy token, so commands are cancelled by StopGameplay as well as by the
    // component's destruction.
    Extensions::ITokenSource& tokenSource =
        Extensions::CancellationTokenExtensions::LinkedDisposableSource(destroyToken);
    self->_gameplayQueueTokenSource = &tokenSource;
    self->_matchDisposables->Add(tokenSource);
    const Async::CancellationToken gameplayToken = tokenSource.Token();

    Helpers::SortingOrderHelper::ResetAnimationSortingOrder();
    // This reference is used again after the deal animation. ForceNewGame is ignored and Victory
    // cannot be reached until the end of this method, so neither replaces the match in between.
    const M::ITable& table = *self->_matchModule->Current().Info().Table();
    self->_tableView->RegisterCardViews(self->_cardsProvider->Provide(table.Cards()));

    if (Core::DevOptions::GameOptions::Instance().DistributeAnimation())
    {
        // Takes the destroy token, not the gameplay one: StopGameplay cannot come from
        // ForceNewGame or Victory during the deal, which leaves destruction as the reason to end
        // it.
        Async::Task<> deal = self->_startAnimationProvider->Provide().Play(*self->_tableView, destroyToken);
        co_await std::move(deal);
        destroyToken.ThrowIfCancellationRequested();
    }
    self->_tableView->ForceRefresh(table);

    Async::Task<> tutorial =
        self->_viewModule->Get<UI::TutorialPopup::ITutorialController>().ShowIfNotShown();
    try
    {
        co_await std::move(tutorial);
    }
    catch (const Async::OperationCanceledError&)
    {
        // A tutorial closed from outside still leaves the match to be played.
    }
    // The catch above also swallows a cancellation caused by destruction, so the token has to be
    // checked here before self is used.
    destroyToken.ThrowIfCancellationRequested();
    {
        BlockScope block{Utils::UIBlockerUtility::Block()};
        Async::Task<> show = self->_viewModule->Get<UI::GameScreen::IGameScreenController>().Show();
        co_await std::move(show);
    }
    destroyToken.ThrowIfCancellationRequested();

    const Modules::Match::Module::IMatchInfoProvider& info = self->_matchModule->Current().Info();
    self->_viewModule->Get<UI::GamePanel::IGamePanelController>().Setup(
        UI::GamePanel::GamePanelData{info.Timer(), info.Score().Score(), info.Moves()});
    // Input is bound only after the cards lie in place and the screen is shown. Setting _isPlaying
    // next is what lets ForceNewGame through.
    self->_moveEmitter->Initialize();
    self->_isPlaying = true;
    RunQueue(self, std::move(commands), gameplayToken, destroyToken).Forget();
    // Kept in the match collection, so the subscription ends with the match and the next PlayGame
    // adds a fresh one instead of a second.
    self->_matchDisposables->Add(Core::DevOptions::GameOptions::Instance().OnAutoWin(
        [self] { self->PushCommand(self->_commandFactory->Create<Command::CheatWinCommand>()); }));
}

Async::Task<> Game::RunQueue(Game* self, Async::AsyncStream<std::shared_ptr<IAsyncCommand>> commands,
                             Async::CancellationToken gameplayToken, Async::CancellationToken destroyToken)
{
    Async::AsyncStreamReader<std::shared_ptr<IAsyncCommand>> reader = commands.GetReader();
    while (co_await reader.MoveNext())
    {
        // A command can still be delivered after StopGameplay; it is dropped here rather than run
        // against a finished match.
        if (gameplayToken.IsCancellationRequested())
        {
            break;
        }
        // This shared pointer keeps the command alive across the await of its own Execute.
        const std::shared_ptr<IAsyncCommand> command = reader.Current();
        // A failing command does not end the loop: the error is logged and the next command runs.
        // Cancellation passes silently, and after destruction nothing is logged, because the
        // logger is reached through self.
        try
        {
            Async::Task<> execution = command->Execute(gameplayToken);
            co_await std::move(execution);
        }
        catch (const Async::OperationCanceledError&)
        {
        }
        catch (const std::exception& error)
        {
            if (!destroyToken.IsCancellationRequested())
            {
                self->_logger->Error(error);
            }
        }
        catch (...)
        {
            if (!destroyToken.IsCancellationRequested())
            {
                self->_logger->Error("A command failed with an error that is not a std::exception");
            }
        }
        if (destroyToken.IsCancellationRequested())
        {
            co_return;
        }
        // The token test covers a command during which gameplay was stopped, for example by
        // ForceNewGame; without it a second flow would finish the same match. After Victory the
        // token is cancelled, so the loop runs no further command.
        if (!gameplayToken.IsCancellationRequested() && self->_matchModule->Current().Info().IsVictory())
        {
            self->Victory();
        }
    }
}

void Game::Victory()
{
    // Comes first so that ForceNewGame is refused while the result flow is awaited.
    StopGameplay();
    _matchModule->Current().Info().Timer()->Pause();
    RunVictory(this, DestroyToken()).Forget();
}

Async::Task<> Game::RunVictory(Game* self, Async::CancellationToken destroyToken)
{
    EndGameReason reason = EndGameReason::NewDeal;
    try
    {
        Async::Task<EndGameReason> result = self->_gameResultBehaviour->ProcessGameResult();
        reason = co_await std::move(result);
    }
    catch (const Async::OperationCanceledError&)
    {
        // Passed on instead of being treated as a failure, so the handler below does not turn it
        // into a new deal.
        throw;
    }
    catch (const std::exception& error)
    {
        // Once the component is destroyed, self and its logger must not be touched, so the error
        // leaves the coroutine unlogged.
        if (destroyToken.IsCancellationRequested())
        {
            throw;
        }
        self->_logger->Error(error, "The victory flow failed; the next match is a new deal");
        reason = EndGameReason::NewDeal;
    }
    destroyToken.ThrowIfCancellationRequested();
    // The old match's views and table have to be cleared before StartGame registers new ones.
    self->FinishGame(reason);
    StartGame(self, reason, destroyToken).Forget();
}

Async::Task<> Game::RunForceNewGame(Game* self, EndGameReason reason, Async::CancellationToken destroyToken)
{
    Async::Task<> hide = self->_viewModule->Get<UI::GameScreen::IGameScreenController>().Hide();
    co_await std::move(hide);
    destroyToken.ThrowIfCancellationRequested();
    self->FinishGame(reason);
    StartGame(self, reason, destroyToken).Forget();
}

void Game::StopGameplay()
{
    _isPlaying = false;
    // Pairs with Initialize in PlayGame. The same emitter serves the next match, and OnDestruction
    // may dispose it once more, so it has to bear both repeated binding and repeated disposal.
    _moveEmitter->Dispose();
    _gameCommandQueue = nullptr;
    _gameplayQueueTokenSource = nullptr;
    // Runs after both raw pointers into the collection are forgotten, so a PushCommand made while
    // it clears finds no queue.
    _matchDisposables->Clear();
}

void Game::FinishGame(EndGameReason reason)
{
    // The panel was given the match's timer, score and moves in PlayGame, so it is reset before
    // FinishMatch ends that match.
    _viewModule->Get<UI::GamePanel::IGamePanelController>().ResetPanel();
    _viewModule->Get<UI::GameScreen::IGameScreenController>().ResetScreen();
    // The views to return are read from the table, so this must come before the table's Reset.
    _cardsProvider->Reset(_tableView->Cards());
    _tableView->Reset();
    _reportingModule->Report(Modules::Reporting::Model::Event::Base::BIEvent::Create<
                                 Modules::Reporting::Model::Event::EndGameReasonBIEvent>()
                                 .Provide(reason));
    _matchModule->FinishMatch(reason);
}

std::string Game::ChooseLayoutId(EndGameReason reason)
{
    std::string overrideId;
    const bool hasOverride = Core::DevOptions::GameOptions::Instance().TryGetLayoutId(overrideId);
    if (hasOverride)
    {
        return overrideId;
    }
    if (reason == EndGameReason::Restart || reason == EndGameReason::ForceRestart)
    {
        return _matchModule->Current().Info().LayoutId();
    }
    return {};
}

Async::Task<> Game::BackButtonCheck(Game* self, Async::CancellationToken token)
{
    Async::Task<bool> press = Extensions::BackButtonUtility::OnBackButtonAsync(token);
    // The awaited value is true when the wait was cancelled, not when the key was pressed. One run
    // handles one press; the Repeat in OnStarted brings the next.
    const bool cancelled = co_await std::move(press);
    if (cancelled)
    {
        co_return;
    }
    using Assets::Scripts::Game::Utils::NativePopup::AndroidNativeDialog;
    Async::Task<bool> dialog =
        AndroidNativeDialog::Show(token, "Quit", "Are you sure you want to quit?", "Yes", "No");
    const bool quit = co_await std::move(dialog);
    self->_logger->Debug("AndroidNativeDialog.Show Result={0}", quit ? "True" : "False");
    if (quit)
    {
        self->_application->Quit();
    }
}

void Game::LogGameStarted()
{
    const Modules::Reporting::Interactor::IInfoProvider& info = _reportingModule->Info();
    _logger->Debug("Game Started. Session Id '{0}', User Id {1}", info.SessionId(), info.UserId());
}

void Game::ReportReturnedAfter24Hours()
{
    const auto sinceFirstLaunch = _wallClock->UtcNow() - _reportingModule->Info().FirstLaunchDate().Value;
    // Measures elapsed time, not calendar days: exactly 24 h counts, 23 h 59 min does not.
    if (sinceFirstLaunch >= std::chrono::hours(24))
    {
        _reportingModule->Report(Constants::BI::Analytics::ReturnedAfter24Hours());
        _reportingModule->Report(Constants::BI::Attribution::ReturnedAfter24Hours());
    }
}

void Game::ReportPlayed10Matches()
{
    // Tests for exactly 10, so starts with 9 or 11 finished matches report nothing; a missing
    // entry reads as 0.
    if (_reportingModule->Info().IsFirstSession() &&
        _storageModule->Get(std::string(Constants::StorageConstants::FinishedMatchesAmount), 0) == 10)
    {
        _reportingModule->Report(Constants::BI::Analytics::Played10MatchesDuringFirstSession());
        _reportingModule->Report(Constants::BI::Attribution::Played10MatchesDuringFirstSession());
    }
}

void Game::OnFocusChanged(bool hasFocus)
{
    // Current() is asked at every focus change, even before the first StartMatch, so it must
    // answer then too; IsMatchStarted keeps the clock untouched in that case. Regaining focus does
    // nothing here.
    const Modules::Match::Module::IMatchInfoProvider& info = _matchModule->Current().Info();
    if (!hasFocus && info.IsMatchStarted())
    {
        info.Timer()->Pause();
    }
}
} // namespace Vantrel::Game
