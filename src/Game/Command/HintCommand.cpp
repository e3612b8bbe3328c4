/*
 * Asks the current match for a hint at the moment the command runs and hands a found move to the
 * hint controller, without using the cancellation token.
 */
#include "Game/Command/HintCommand.h"

#include <utility>

namespace Vantrel::Game::Command
{
// viewModule is dereferenced here, so it must not be null; only a reference to the controller is
// kept, which must stay valid as long as the command.
HintCommand::HintCommand(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                         std::shared_ptr<Modules::ViewModule::IViewModule> viewModule)
    : _matchModule(std::move(matchModule)), _hintController(viewModule->Get<UI::Hint::IHintController>())
{
}

Async::Task<> HintCommand::Execute(Async::CancellationToken)
{
    Modules::Match::Model::Move move;
    if (_matchModule->Current().TryGetHint(move, Modules::Match::Model::SearchStrategy::Smart))
    {
        _hintController.Show(move);
    }
    return Async::Task<>::CompletedTask();
}
} // namespace Vantrel::Game::Command
