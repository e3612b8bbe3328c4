#pragma once

#include "Game/IAsyncCommand.h"
#include "Game/ITableView.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The developer's instant win: every card of the match's table goes face up onto the foundation of
// its suit (Diamonds on foundation 0, Hearts 1, Spades 2, Clubs 3), from the Ace at the bottom to
// the King on top, every other pile is emptied, and the table view is laid out anew at once. No
// move is recorded, counted or scored; the queue loop's victory check then finds the match won.

namespace Vantrel::Game::Command
{
class CheatWinCommand final : public IAsyncCommand
{
  public:
    using Dependencies = Di::Inject<Modules::Match::Module::IMatchModule, ITableView>;

    CheatWinCommand(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                    std::shared_ptr<ITableView> tableView);

    Async::Task<> Execute(Async::CancellationToken cancellationToken) override;

  private:
    const std::shared_ptr<ITableView> _tableView;
    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
};
} // namespace Vantrel::Game::Command
