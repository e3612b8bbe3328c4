#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/IAsyncCommand.h"
#include "Game/IUserMoveHandler.h"
#include "Modules/Match/Model/Move.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

// A player's move: performs it on the current match (a refused move is a result, not an error),
// resumes the match clock (every move does, a refused one too; the first one starts it) and hands
// the result to the user move handler. The queue waits for the view update only when the move won
// the match; otherwise the animation runs on while the next commands execute.

namespace Vantrel::Game::Command
{
class GameMoveCommand final : public IAsyncCommand
{
  public:
    using Dependencies =
        Di::Inject<Core::Logger::IULogger, Modules::Match::Module::IMatchModule, IUserMoveHandler>;

    GameMoveCommand(std::shared_ptr<Core::Logger::IULogger> logger,
                    std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                    std::shared_ptr<IUserMoveHandler> userMoveHandler, Modules::Match::Model::Move move);

    Async::Task<> Execute(Async::CancellationToken cancellationToken) override;

  private:
    const Modules::Match::Model::Move _move;
    const std::shared_ptr<Core::Logger::IULogger> _logger;
    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    const std::shared_ptr<IUserMoveHandler> _userMoveHandler;
};
} // namespace Vantrel::Game::Command
