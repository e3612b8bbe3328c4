/*
 * Runs the end of a match as one coroutine, from the stored count through the animation and the
 * popup to the reason for the next match. A single cancellation source spans the animated part and
 * reaches both the animation and the tap wait. Errors raised in that part are held until the
 * source has been cancelled, then passed to whoever awaits the run.
 */
#include "Game/GameResultBehaviour.h"

#include "Extensions/ArgumentErrors.h"
#include "Extensions/AsyncTaskExtensions.h"
#include "Extensions/InputHelper.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/UI/GameScreen/IGameScreenController.h"
#include "Game/UI/LevelCompletedPopup/ILevelCompletedController.h"
#include "runtime/Async/CancellationTokenSource.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

namespace Vantrel::Game
{
namespace
{
using Modules::Match::Model::EndGameReason;

// The tap wait raced against the skippable duration, as a task that ends normally either way.
Async::Task<> TapOrTimeout(Async::CancellationToken skipToken, float skippableDuration)
{
    Async::Task<> tap = Extensions::InputHelper::OnAnyTapAsync(std::move(skipToken));
    Async::Task<bool> limited = Extensions::AsyncTaskExtensions::TimeoutSilent(
        std::move(tap), std::chrono::duration<double>(skippableDuration));
    // The bool is dropped because the popup opens in the same way after a tap and after the
    // duration.
    co_await std::move(limited);
}
} // namespace

GameResultBehaviour::GameResultBehaviour(
    std::shared_ptr<ITableView> tableView, std::shared_ptr<Modules::ViewModule::IViewModule> viewModule,
    std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
    std::shared_ptr<StartAnimations::IWinAnimationProvider> winAnimationProvider,
    std::shared_ptr<Modules::Storage::IStorageModule> storageModule)
    : _tableView(std::move(tableView)), _viewModule(std::move(viewModule)),
      _matchModule(std::move(matchModule)), _storageModule(std::move(storageModule)),
      _winAnimationProvider(std::move(winAnimationProvider))
{
}

Async::Task<EndGameReason> GameResultBehaviour::ProcessGameResult()
{
    const std::string countKey(Constants::StorageConstants::FinishedMatchesAmount);
    _storageModule->Set(countKey, _storageModule->Get(countKey, 0) + 1);
    // Held by value in the coroutine frame, so it outlives the wait for the popup that is given
    // it.
    const Modules::Match::Model::MatchResult result = _matchModule->Current().GetResult();
    _viewModule->Get<UI::GameScreen::IGameScreenController>().Hide().Forget();

    StartAnimations::IWinAnimation& animation = _winAnimationProvider->Provide();
    Async::CancellationTokenSource skipSource;
    std::exception_ptr error;
    // This starting value is not returned on any path: either the try block overwrites it or the
    // stored error is rethrown.
    EndGameReason reason = EndGameReason::NewDeal;
    try
    {
        Async::Task<> tapOrTimeout = TapOrTimeout(skipSource.Token(), animation.SkippableDuration());
        Async::Task<> play = animation.Play(*_tableView, skipSource.Token());
        // Both tasks are passed by name, not moved, so this frame still owns them and the
        // animation can go on while the popup is awaited.
        Async::Task<> first = Extensions::TaskFlowHelper::WhenAny(tapOrTimeout, play);
        co_await std::move(first);

        Async::Task<UI::GameScreen::NewGameType> popup =
            _viewModule->Get<UI::LevelCompletedPopup::ILevelCompletedController>().Show(result);
        const UI::GameScreen::NewGameType choice = co_await std::move(popup);
        // Cancelling comes before the choice is mapped, so the animation is told to stop even when
        // the mapping throws for None.
        skipSource.Cancel();
        reason = ToEndGameReason(choice);
    }
    catch (...)
    {
        // Kept instead of leaving the coroutine here, so that the cancel below also runs after a
        // failure.
        error = std::current_exception();
    }
    // Ends the animation and the tap wait if they still run.
    skipSource.Cancel();
    if (error)
    {
        std::rethrow_exception(error);
    }
    co_return reason;
}

EndGameReason GameResultBehaviour::ToEndGameReason(UI::GameScreen::NewGameType choice)
{
    switch (choice)
    {
    case UI::GameScreen::NewGameType::Restart:
        return EndGameReason::Restart;
    case UI::GameScreen::NewGameType::NewDeal:
        return EndGameReason::NewDeal;
    case UI::GameScreen::NewGameType::None:
        // None shares the throw below with any number outside the enum, so neither can pass for a
        // request to start a match.
        break;
    }
    throw Extensions::ArgumentOutOfRangeError("", "The choice " + std::to_string(static_cast<int>(choice)) +
                                                      " names no next game");
}
} // namespace Vantrel::Game
