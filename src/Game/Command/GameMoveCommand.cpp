/*
 * Applies the move to the model at once and lets the view follow, so the match is already up to
 * date when the handler starts.
 */
#include "Game/Command/GameMoveCommand.h"

#include "Game/Helpers/MoveResultHelper.h"

#include <utility>

namespace Vantrel::Game::Command
{
GameMoveCommand::GameMoveCommand(std::shared_ptr<Core::Logger::IULogger> logger,
                                 std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                                 std::shared_ptr<IUserMoveHandler> userMoveHandler,
                                 Modules::Match::Model::Move move)
    : _move(std::move(move)), _logger(std::move(logger)), _matchModule(std::move(matchModule)),
      _userMoveHandler(std::move(userMoveHandler))
{
}

// This is a plain function and not a coroutine, so an exception from PerformMove reaches the
// caller directly and not through the task.
Async::Task<> GameMoveCommand::Execute(Async::CancellationToken cancellationToken)
{
    Modules::Match::Module::IMatch& match = _matchModule->Current();
    Modules::Match::Model::MoveResult result = match.PerformMove(_move);
    if (_logger->IsEnabled(Core::Logger::LogLevel::Trace))
    {
        // Must come before HandleMove, which takes the result by move. The level check spares
        // building the text when tracing is off.
        _logger->Trace(Helpers::MoveResultHelper::ToStringExplained(result));
    }
    match.Info().Timer()->Resume();
    Async::Task<> viewUpdate = _userMoveHandler->HandleMove(std::move(result), std::move(cancellationToken));
    // Asked after PerformMove, so the answer already takes this move into account.
    if (match.Info().IsLastMove())
    {
        return viewUpdate;
    }
    return Async::Task<>::CompletedTask();
}
} // namespace Vantrel::Game::Command
