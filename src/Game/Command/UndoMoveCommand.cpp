/*
 * Takes a move back in the match first and then passes the result to the user move handler, so the
 * handler runs when the match has already changed.
 */
#include "Game/Command/UndoMoveCommand.h"

#include "Game/Helpers/MoveResultHelper.h"

#include <optional>
#include <utility>

namespace Vantrel::Game::Command
{
UndoMoveCommand::UndoMoveCommand(std::shared_ptr<Core::Logger::IULogger> logger,
                                 std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                                 std::shared_ptr<IUserMoveHandler> userMoveHandler)
    : _logger(std::move(logger)), _matchModule(std::move(matchModule)),
      _userMoveHandler(std::move(userMoveHandler))
{
}

Async::Task<> UndoMoveCommand::Execute(Async::CancellationToken cancellationToken)
{
    Modules::Match::Module::IMatch& match = _matchModule->Current();
    std::optional<Modules::Match::Model::MoveResult> result = match.UndoMove();
    match.Info().Timer()->Resume();
    if (!result.has_value())
    {
        return Async::Task<>::CompletedTask();
    }
    // The explained text is built only when trace logging is on. It has to come before HandleMove,
    // which is given the result by move.
    if (_logger->IsEnabled(Core::Logger::LogLevel::Trace))
    {
        _logger->Trace(Helpers::MoveResultHelper::ToStringExplained(*result));
    }
    Async::Task<> viewUpdate = _userMoveHandler->HandleMove(std::move(*result), std::move(cancellationToken));
    // Asked after the undo, so it describes the match as it now stands.
    if (match.Info().IsLastMove())
    {
        return viewUpdate;
    }
    // The handler's task is dropped here: the command reports completion even if that task is
    // still running.
    return Async::Task<>::CompletedTask();
}
} // namespace Vantrel::Game::Command
