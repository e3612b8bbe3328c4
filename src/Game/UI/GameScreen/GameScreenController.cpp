/*
 * Derives the state of the screen's buttons from the current match and passes show, hide and reset
 * on to the view. Nothing is cached: RefreshUI reads the table, the move history and the hint
 * search anew on each call. Activation and the move signal both lead to it.
 */
#include "Game/UI/GameScreen/GameScreenController.h"

#include "Modules/Match/Signal/MovePerformedSignal.h"

#include <algorithm>

namespace Vantrel::Game::UI::GameScreen
{
namespace M = Modules::Match::Model;

void GameScreenController::Construct(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                                     std::shared_ptr<Core::DI::ISignalBus> signalBus)
{
    _matchModule = std::move(matchModule);
    _signalBus = std::move(signalBus);
}

void GameScreenController::InjectDependencies(Di::DiContainer& container)
{
    Controller::InjectDependencies(container);
    container.Inject(*this);
}

Async::Task<> GameScreenController::Show()
{
    IGameScreen* view = View();
    // Without a view the caller gets a finished task, so awaiting it goes straight on.
    return view != nullptr ? view->Show() : Async::Task<>::CompletedTask();
}

Async::Task<> GameScreenController::Hide()
{
    IGameScreen* view = View();
    return view != nullptr ? view->Hide() : Async::Task<>::CompletedTask();
}

void GameScreenController::ResetScreen()
{
    if (IGameScreen* view = View())
    {
        view->ResetScreen();
    }
}

void GameScreenController::OnActivation()
{
    Controller::OnActivation();
    // The signal tells only of later moves, so the state at activation is read here first.
    RefreshUI();
    DisableDisposables().Add(
        _signalBus->Subscribe<Modules::Match::Signal::MovePerformedSignal>([this] { RefreshUI(); }));
}

void GameScreenController::RefreshUI()
{
    IGameScreen* view = View();
    if (view == nullptr)
    {
        return;
    }
    Modules::Match::Module::IMatch& match = _matchModule->Current();
    const M::ITable& table = *match.Info().Table();
    const auto desks = table.Desks();
    const bool allOpen =
        std::all_of(desks.begin(), desks.end(),
                    [](const M::IPile* pile)
                    {
                        const auto cards = pile->Cards();
                        // all_of is true for an empty range, so an emptied pile counts as open; a
                        // single face-down card in one pile makes allOpen false.
                        return std::all_of(cards.begin(), cards.end(),
                                           [](const M::ICardInfo* card) { return card->IsOpen(); });
                    });
    view->ShowAutoComplete(allOpen);
    view->SetUndoButtonInteractable(!match.Info().History().Moves().empty());
    M::Move move;
    const bool hasHint = match.TryGetHint(move, M::SearchStrategy::Smart);
    // Both calls use the same search result, so the hint button and the glinting play button can't
    // disagree.
    view->SetHintButtonInteractable(hasHint);
    view->ShowNoAvailableMoves(!hasHint);
}
} // namespace Vantrel::Game::UI::GameScreen
