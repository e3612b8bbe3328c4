/*
 * Collects candidate moves from the desks, the foundations, the waste and the stock in that order,
 * ranks them and returns the first. Stock and waste moves are gathered apart, so that a stock tap
 * that leads nowhere can be left out before they join the rest. The working lists are members
 * reused between calls, so calls on one object must not overlap.
 */
#include "Modules/Match/Interactor/HintInteractor.h"

namespace Vantrel::Modules::Match::Interactor
{

using Model::FindMoveRequest;
using Model::ICardInfo;
using Model::IPile;
using Model::Move;
using Model::MoveType;
using Model::SearchStrategy;

HintInteractor::HintInteractor(const Model::MatchModel& model, IFindMoveInteractor& findMoveInteractor,
                               IMovePriorityProvider& movePriorityProvider)
    : _model(&model), _findMoveInteractor(&findMoveInteractor), _movePriorityProvider(&movePriorityProvider)
{
    _candidates.reserve(256);
    _stockAndWaste.reserve(16);
    _probe.reserve(32);
    _ranked.reserve(256);
}

bool HintInteractor::TryFindMove(Move& move, SearchStrategy strategy)
{
    const Model::ITable& table = *_model->Table;
    _candidates.clear();
    FindMoveRequest request;
    // Gathering only lists moves; the caller's strategy takes effect in the ranking further down.
    request.Strategy = SearchStrategy::Simple;

    for (const IPile* desk : table.Desks())
    {
        const auto cards = desk->Cards();
        for (std::size_t position = 0; position < cards.size(); ++position)
        {
            if (!cards[position]->IsOpen())
            {
                continue;
            }
            request.From = desk->Id();
            // Each open card starts a run that reaches the end of the desk: with five cards open
            // from position 3, the runs are positions 3 to 4 and 4 alone. The rules check in the
            // search decides which may move.
            request.Cards.Assign(cards.subspan(position));
            _findMoveInteractor->TryFindMoves(request, _candidates);
        }
    }
    for (const IPile* foundation : table.Foundations())
    {
        ICardInfo* top = nullptr;
        if (foundation->TryGetLastCard(top))
        {
            request.From = foundation->Id();
            request.Cards = {top};
            _findMoveInteractor->TryFindMoves(request, _candidates);
        }
    }

    _stockAndWaste.clear();
    const IPile& waste = table.Waste();
    const IPile& stock = table.Stock();
    ICardInfo* wasteTop = nullptr;
    if (waste.TryGetLastCard(wasteTop))
    {
        request.From = waste.Id();
        request.Cards = {wasteTop};
        _findMoveInteractor->TryFindMoves(request, _stockAndWaste);
    }
    ICardInfo* stockTop = nullptr;
    // The tap is offered when the stock has a card, the recycle only when the stock is empty and
    // the waste is not, so the two never appear together.
    if (stock.TryGetLastCard(stockTop))
    {
        Move tap;
        tap.Type = MoveType::StockTap;
        tap.From = stock.Id();
        tap.To = waste.Id();
        tap.Cards = {stockTop};
        _stockAndWaste.push_back(tap);
    }
    else if (wasteTop != nullptr)
    {
        Move recycle;
        recycle.Type = MoveType::StockFlip;
        recycle.From = waste.Id();
        recycle.To = stock.Id();
        recycle.Cards.Assign(waste.Cards());
        _stockAndWaste.push_back(recycle);
    }
    for (const Move& candidate : _stockAndWaste)
    {
        // The check searches into _probe, so the list being walked here stays unchanged.
        if (candidate.Type == MoveType::StockTap && IsCyclicStockTap())
        {
            continue;
        }
        _candidates.push_back(candidate);
    }
    _stockAndWaste.clear();

    _movePriorityProvider->PrioritiseWithDiscard(_candidates, strategy, _ranked);
    if (_ranked.empty())
    {
        move = Move{};
        return false;
    }
    move = _ranked.front();
    _ranked.clear();
    return true;
}

// Tests the cards of the stock and the waste one by one as if each lay on the waste. A single card
// with a place to go makes drawing worthwhile and ends the search with false.
bool HintInteractor::IsCyclicStockTap()
{
    const Model::ITable& table = *_model->Table;
    FindMoveRequest request;
    request.From = table.Waste().Id();
    request.Strategy = SearchStrategy::Simple;
    for (const IPile* pile : {&table.Stock(), &table.Waste()})
    {
        for (ICardInfo* card : pile->Cards())
        {
            request.Cards = {card};
            // Must be emptied before each search, because TryFindMoves answers by whether the list
            // holds anything, old entries included.
            _probe.clear();
            // Only whether a place exists matters, so the places are not ranked.
            if (_findMoveInteractor->TryFindMoves(request, _probe))
            {
                _probe.clear();
                return false;
            }
        }
    }
    return true;
}

} // namespace Vantrel::Modules::Match::Interactor
