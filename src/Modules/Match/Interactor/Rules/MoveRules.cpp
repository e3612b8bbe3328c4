#include "Modules/Match/Interactor/Rules/MoveRules.h"

#include "Modules/Match/Interactor/Rules/DeskAndFoundationRules.h"

#include <algorithm>

namespace Vantrel::Modules::Match::Interactor::Rules
{

using Model::ICardInfo;
using Model::IPile;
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

bool MoveToDeskRule::CanPerform(const Model::ITable& table, const Model::Move& move, bool) const
{
    if (!move.To.has_value() || move.To->Type != PileType::Desk ||
        std::find(_allowedSources.begin(), _allowedSources.end(), move.From.Type) == _allowedSources.end() ||
        *move.To == move.From || move.Cards.Empty())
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
    if (!top->IsOpen() || card->IsRed() == top->IsRed() || card->Id().Rank == Model::CardRank::Ace)
    {
        return false;
    }
    return static_cast<int>(card->Id().Rank) - static_cast<int>(top->Id().Rank) == 1;
}

bool MoveToFoundationRule::CanPerform(const Model::ITable& table, const Model::Move& move, bool) const
{
    if (!move.To.has_value() || move.To->Type != PileType::Foundation ||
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
    return static_cast<int>(top->Id().Rank) - static_cast<int>(card->Id().Rank) == 1;
}

bool MoveToStockRule::CanPerform(const Model::ITable&, const Model::Move& move, bool isMoveSearch) const
{
    if (isMoveSearch)
    {
        return false;
    }
    return move.To.has_value() && move.To->Type == PileType::Stock && move.From.Type == PileType::Waste;
}

bool MoveToWasteRule::CanPerform(const Model::ITable&, const Model::Move& move, bool) const
{
    return move.To.has_value() && move.To->Type == PileType::Waste && move.From.Type == PileType::Stock;
}

} // namespace Vantrel::Modules::Match::Interactor::Rules
