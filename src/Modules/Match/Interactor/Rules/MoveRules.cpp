#include "Modules/Match/Interactor/Rules/MoveRules.h"

#include "Modules/Match/Interactor/Rules/DeskAndFoundationRules.h"

#include <algorithm>

namespace Vantrel::Modules::Match::Interactor::Rules
{

using Model::ICardInfo;
using Model::IPile;
using Model::MoveType;
using Model::PileType;

std::unique_ptr<MoveRules> MoveRules::CreateDefault()
{
    std::vector<std::unique_ptr<IMoveRule>> rules;
    rules.push_back(std::make_unique<MoveToDeskRule>());
    rules.push_back(std::make_unique<MoveToWasteRule>());
    rules.push_back(std::make_unique<MoveToStockRule>());
    rules.push_back(std::make_unique<MoveToFoundationRule>());
    return std::make_unique<MoveRules>(std::move(rules));
}

bool MoveRules::CanPerformMove(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const
{
    return std::any_of(_rules.begin(), _rules.end(),
                       [&](const auto& rule) { return rule->CanPerform(table, move, isMoveSearch); });
}

namespace
{
// Cards are laid on a desk or a foundation by a tap or a drag; the stock moves have types of their
// own, so a tap or drag can never pass for one.
bool IsCardMove(const Model::Move& move)
{
    return move.Type == MoveType::Tap || move.Type == MoveType::Drag;
}
} // namespace

bool MoveToDeskRule::CanPerform(const Model::ITable& table, const Model::Move& move, bool) const
{
    if (!IsCardMove(move) || !move.To.has_value() || move.To->Type != PileType::Desk ||
        std::find(_allowedSources.begin(), _allowedSources.end(), move.From.Type) == _allowedSources.end() ||
        *move.To == move.From || move.Cards.Empty())
    {
        return false;
    }
    // Only a desk gives a run of cards; the waste and a foundation give their top card alone.
    if (move.From.Type != PileType::Desk && move.Cards.Size() != 1)
    {
        return false;
    }
    const ICardInfo* card = move.Cards.Front();
    const IPile* destination = table.FindPile(*move.To);
    if (destination == nullptr)
    {
        return false;
    }
    ICardInfo* top = nullptr;
    if (!destination->TryGetLastCard(top))
    {
        return card->Id().Rank == Model::CardRank::King;
    }
    // The Ace goes only to a foundation (it is one rank lower than the Two by the numbers, too).
    if (!top->IsOpen() || card->IsRed() == top->IsRed() || card->Id().Rank == Model::CardRank::Ace)
    {
        return false;
    }
    return Model::IsOneRankLower(card->Id().Rank, top->Id().Rank);
}

bool MoveToFoundationRule::CanPerform(const Model::ITable& table, const Model::Move& move, bool) const
{
    if (!IsCardMove(move) || !move.To.has_value() || move.To->Type != PileType::Foundation ||
        std::find(_allowedSources.begin(), _allowedSources.end(), move.From.Type) == _allowedSources.end() ||
        move.Cards.Size() != 1)
    {
        return false;
    }
    const ICardInfo* card = move.Cards.Front();
    const IPile* destination = table.FindPile(*move.To);
    if (destination == nullptr)
    {
        return false;
    }
    ICardInfo* top = nullptr;
    if (!destination->TryGetLastCard(top))
    {
        return card->Id().Rank == Model::CardRank::Ace;
    }
    if (card->Id().Suit != top->Id().Suit)
    {
        return false;
    }
    return Model::IsOneRankHigher(card->Id().Rank, top->Id().Rank);
}

bool MoveToStockRule::CanPerform(const Model::ITable& table, const Model::Move& move, bool isMoveSearch) const
{
    if (isMoveSearch || move.Type != MoveType::StockFlip || !move.To.has_value() ||
        move.To->Type != PileType::Stock || move.From.Type != PileType::Waste)
    {
        return false;
    }
    // The recycle takes the whole waste; part of it would skip the recycle's cost.
    const IPile* waste = table.FindPile(move.From);
    return waste != nullptr && move.Cards.Size() == waste->Cards().size();
}

bool MoveToWasteRule::CanPerform(const Model::ITable&, const Model::Move& move, bool) const
{
    return move.Type == MoveType::StockTap && move.To.has_value() && move.To->Type == PileType::Waste &&
           move.From.Type == PileType::Stock;
}

} // namespace Vantrel::Modules::Match::Interactor::Rules
