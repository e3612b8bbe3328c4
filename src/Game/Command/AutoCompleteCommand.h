#pragma once

#include "Game/IAsyncCommand.h"
#include "Game/IUserMoveHandler.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

// Plays the match out by the simple hint search, one move every 0.05 s of scaled game time, with
// every card animation half as long again and all input blocked for the whole run; the clock is
// resumed at its start. The moves animate concurrently; only the winning move's view update is
// waited for (then one last pause).
//
// The run ends when the match is won, when no move is found, when a move is refused, or when a
// whole pass over the stock and the waste moved no card anywhere else (so it never loops with the
// input blocked). Input and the animation duration are put back however it ends, also on
// cancellation (at the pending pause or view update) and on an error.

namespace Vantrel::Game::Command
{
class AutoCompleteCommand final : public IAsyncCommand
{
  public:
    static constexpr float StepDelay = 0.05f;
    static constexpr float DurationFactor = 1.5f;

    using Dependencies = Di::Inject<Modules::Match::Module::IMatchModule, IUserMoveHandler>;

    AutoCompleteCommand(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                        std::shared_ptr<IUserMoveHandler> userMoveHandler);

    Async::Task<> Execute(Async::CancellationToken cancellationToken) override;

  private:
    static Async::Task<> Run(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                             std::shared_ptr<IUserMoveHandler> userMoveHandler,
                             Async::CancellationToken token);

    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    const std::shared_ptr<IUserMoveHandler> _userMoveHandler;
};
} // namespace Vantrel::Game::Command
