/*
 * Each command changes the piles in Execute and reverses that change in Undo, both working on the
 * cards and piles that UnpackMove looks up afresh. Undo relies on the table being as Execute left
 * it, so commands have to be undone newest first.
 */
#include "Modules/Match/Interactor/MoveCommands/MoveCommands.h"

#include "Game/Helpers/MoveResultHelper.h"

namespace Vantrel::Modules::Match::Interactor::MoveCommands
{

using Game::Helpers::MoveResultHelper;
using Model::CardList;
using Model::ICardInfo;
using Model::IPile;
using Model::MoveResult;

// Returns references, not copies: the cards belong to this command's own move and the piles to the
// table. The commands call it before touching anything, so a missing pile raises with the table
// unchanged.
std::tuple<const CardList&, IPile&, IPile&> MoveCommandBase::UnpackMove() const
{
    IPile* source = Table->FindPile(Move.From);
    IPile* destination = Table->FindPile(Move.To.value());
    if (source == nullptr || destination == nullptr)
    {
        throw std::out_of_range("A move names a pile the table does not hold");
    }
    return {Move.Cards, *source, *destination};
}

MoveResult DefaultMoveCommand::Execute(float time)
{
    auto [cards, source, destination] = UnpackMove();
    source.RemoveCards(cards);
    destination.AddCards(cards);
    return MoveResultHelper::FromSuccessMove(Move, time);
}

MoveResult DefaultMoveCommand::Undo(float time)
{
    auto [cards, source, destination] = UnpackMove();
    source.AddCards(cards);
    destination.RemoveCards(cards);
    return MoveResultHelper::FromSuccessUndo(Move, time);
}

MoveResult FromDeskMoveCommand::Execute(float time)
{
    auto [cards, source, destination] = UnpackMove();
    source.RemoveCards(cards);
    destination.AddCards(cards);
    MoveResult result = MoveResultHelper::FromSuccessMove(Move, time);
    ICardInfo* top = nullptr;
    // The last card left on the desk is the one just uncovered. An emptied desk has none, and a
    // card that was already face up is not recorded, so undo will leave it face up.
    if (source.Id() == Model::PileType::Desk && source.TryGetLastCard(top) && !top->IsOpen())
    {
        top->SetIsOpen(true);
        _lastAutoOpenedCardId = top->Id();
        result.OpenedCard = top->Id();
    }
    return result;
}

MoveResult FromDeskMoveCommand::Undo(float time)
{
    auto [cards, source, destination] = UnpackMove();
    source.AddCards(cards);
    destination.RemoveCards(cards);
    if (_lastAutoOpenedCardId.has_value())
    {
        // The card is looked up by its id, and only if Execute turned one up.
        if (ICardInfo* opened = Table->FindCard(*_lastAutoOpenedCardId))
        {
            opened->SetIsOpen(false);
        }
    }
    return MoveResultHelper::FromSuccessUndo(Move, time);
}

MoveResult StockToWasteMoveCommand::Execute(float time)
{
    auto [cards, stock, waste] = UnpackMove();
    waste.AddCards(cards);
    stock.RemoveCards(cards);
    for (ICardInfo* card : cards)
    {
        card->SetIsOpen(true);
    }
    return MoveResultHelper::FromSuccessMove(Move, time);
}

MoveResult StockToWasteMoveCommand::Undo(float time)
{
    auto [cards, stock, waste] = UnpackMove();
    waste.RemoveCards(cards);
    stock.AddCards(cards);
    // Cards in the stock lie face down, so the flip made by Execute is reversed as well.
    for (ICardInfo* card : cards)
    {
        card->SetIsOpen(false);
    }
    return MoveResultHelper::FromSuccessUndo(Move, time);
}

MoveResult WasteToStockMoveCommand::Execute(float time)
{
    auto [moveCards, waste, stock] = UnpackMove();
    CardList cards;
    if (stock.Cards().empty())
    {
        // The last card of a pile is its top. A waste of A, B, C, with A drawn first, goes into
        // the stock as C, B, A, which leaves A on top to be drawn next.
        for (std::size_t i = moveCards.Size(); i > 0; --i)
        {
            cards.PushBack(moveCards[i - 1]);
        }
    }
    else
    {
        cards = moveCards;
    }
    stock.AddCards(cards);
    waste.RemoveCards(cards);
    for (ICardInfo* card : cards)
    {
        card->SetIsOpen(false);
    }
    // The result carries the cards in the order they were laid on the stock, which can differ from
    // the order in the move.
    return MoveResultHelper::FromSuccessMoveWithCards(Move, cards, time);
}

MoveResult WasteToStockMoveCommand::Undo(float time)
{
    auto [cards, waste, stock] = UnpackMove();
    stock.RemoveCards(cards);
    // The move still holds the cards in waste order, so adding them as they are restores the waste
    // without a second reversal.
    waste.AddCards(cards);
    for (ICardInfo* card : cards)
    {
        card->SetIsOpen(true);
    }
    return MoveResultHelper::FromSuccessUndoWithCards(Move, cards, time);
}

} // namespace Vantrel::Modules::Match::Interactor::MoveCommands
