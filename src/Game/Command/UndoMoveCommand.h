#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/IAsyncCommand.h"
#include "Game/IUserMoveHandler.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

// Undoes the last move of the current match and resumes the match clock, also when there was
// nothing to undo (then nothing else happens). The undo's result goes to the user move handler,
// waited for only when it ends the match.

namespace Vantrel::Game::Command
{
class UndoMoveCommand final : public IAsyncCommand
{
  public:
    using Dependencies =
        Di::Inject<Core::Logger::IULogger, Modules::Match::Module::IMatchModule, IUserMoveHandler>;

    UndoMoveCommand(std::shared_ptr<Core::Logger::IULogger> logger,
                    std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                    std::shared_ptr<IUserMoveHandler> userMoveHandler);

    Async::Task<> Execute(Async::CancellationToken cancellationToken) override;

  private:
    const std::shared_ptr<Core::Logger::IULogger> _logger;
    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    const std::shared_ptr<IUserMoveHandler> _userMoveHandler;
};
} // namespace Vantrel::Game::Command
