#pragma once

#include "Game/IAsyncCommand.h"
#include "Game/UI/Hint/IHintController.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/ViewModule/IViewModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

// Shows the best move of the table as it stands when the command runs (the smart hint search), so a
// hint queued behind moves never shows a stale one; with no move left then, it shows nothing. It
// completes at once: the hint animates and hides by itself, and a later stop of gameplay does not
// hide it through this command. The hint controller is looked up once, when the command is made.

namespace Vantrel::Game::Command
{
class HintCommand final : public IAsyncCommand
{
  public:
    using Dependencies = Di::Inject<Modules::Match::Module::IMatchModule, Modules::ViewModule::IViewModule>;

    HintCommand(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                std::shared_ptr<Modules::ViewModule::IViewModule> viewModule);

    Async::Task<> Execute(Async::CancellationToken cancellationToken) override;

  private:
    const std::shared_ptr<Modules::Match::Module::IMatchModule> _matchModule;
    UI::Hint::IHintController& _hintController;
};
} // namespace Vantrel::Game::Command
