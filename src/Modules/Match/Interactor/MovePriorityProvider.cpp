/*
 * Gives each candidate move a number and orders the moves by it, highest first. RankInto fills a
 * list of priority and index pairs, from which the two public sorts copy the moves out. The smart
 * ranking is a ladder of tests where the first match wins, and the simple one puts foundation
 * moves ahead of it. The working lists are members reused between calls, so one provider cannot
 * serve two calls at once.
 */
#include "Modules/Match/Interactor/MovePriorityProvider.h"

#include "Modules/Match/Model/MoveRecordExtensions.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Vantrel::Modules::Match::Interactor
{

using Model::ICardInfo;
using Model::IPile;
using Model::Move;
using Model::PileType;
using Model::SearchStrategy;

namespace
{

// Finds the card directly beneath the given one. Gives false and a null `previous` when the card
// is the bottom one or is not in the pile.
bool TryGetPrevCard(const IPile& pile, const ICardInfo* card, ICardInfo*& previous)
{
    const auto cards = pile.Cards();
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        if (cards[i] == card)
        {
            if (i == 0)
            {
                break;
            }
            previous = cards[i - 1];
            return true;
        }
    }
    previous = nullptr;
    return false;
}

// The front card of a move is the deepest of its run, so the card before it is the one left
// exposed.
bool IsPrevCardWillBeOpened(const IPile& pile, const Move& move)
{
    ICardInfo* previous = nullptr;
    return move.From.Type == PileType::Desk && TryGetPrevCard(pile, move.Cards.Front(), previous) &&
           !previous->IsOpen();
}

} // namespace

MovePriorityProvider::MovePriorityProvider(const Model::MatchModel& model) : _model(&model)
{
    _ranking.reserve(256);
    _sorted.reserve(256);
    _coverCards.reserve(Model::DeckSize);
}

std::vector<Move>& MovePriorityProvider::Prioritise(std::vector<Move>& moves, SearchStrategy strategy)
{
    RankInto(moves, strategy);
    // The ranking holds indices into `moves`, so the sorted order is built aside first; writing it
    // straight back would overwrite moves still to be read.
    _sorted.clear();
    for (const auto& [priority, index] : _ranking)
    {
        _sorted.push_back(moves[index]);
    }
    for (std::size_t i = 0; i < _sorted.size(); ++i)
    {
        moves[i] = _sorted[i];
    }
    return moves;
}

void MovePriorityProvider::PrioritiseWithDiscard(std::span<const Move> moves, SearchStrategy strategy,
                                                 std::vector<Move>& ranked)
{
    RankInto(moves, strategy);
    // `ranked` must not be the list that `moves` views, since it is emptied before the moves are
    // read.
    ranked.clear();
    for (const auto& [priority, index] : _ranking)
    {
        if (priority > 0)
        {
            ranked.push_back(moves[index]);
        }
    }
}

void MovePriorityProvider::RankInto(std::span<const Move> moves, SearchStrategy strategy)
{
    _ranking.clear();
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        _ranking.emplace_back(GetMovePriority(moves[i], strategy), i);
    }
    // Insertion sort: stable, in place, and the lists are short.
    for (std::size_t i = 1; i < _ranking.size(); ++i)
    {
        const auto entry = _ranking[i];
        std::size_t j = i;
        // The strict comparison keeps ties in order: priorities 70, 203, 70 become 203, then the
        // first 70, then the last.
        while (j > 0 && _ranking[j - 1].first < entry.first)
        {
            _ranking[j] = _ranking[j - 1];
            --j;
        }
        _ranking[j] = entry;
    }
}

int MovePriorityProvider::GetMovePriority(const Move& move, SearchStrategy strategy)
{
    switch (strategy)
    {
    case SearchStrategy::Simple:
        return GetSimpleMovePriority(move);
    case SearchStrategy::Smart:
        return GetSmartMovePriority(move);
    }
    throw std::out_of_range("strategy: " + std::to_string(static_cast<int>(strategy)));
}

int MovePriorityProvider::GetSimpleMovePriority(const Move& move)
{
    // Answered from the pile type alone, without looking at the table.
    if (IsTo(move, PileType::Foundation))
    {
        return 300;
    }
    return GetSmartMovePriority(move);
}

// The order of the tests matters, as a move often fits several. The last card of a desk going to a
// foundation gets 100, though it could also match the tests for 86 or 65 further down.
int MovePriorityProvider::GetSmartMovePriority(const Move& move)
{
    const Model::ITable& table = *_model->Table;
    const IPile* source = table.FindPile(move.From);
    const IPile* destination = move.To.has_value() ? table.FindPile(*move.To) : nullptr;
    if (source == nullptr || destination == nullptr || move.Cards.Empty())
    {
        throw std::invalid_argument("A ranked move needs a destination, a card and piles of the table");
    }
    const ICardInfo& card = *move.Cards.Front();
    const auto moved = static_cast<long long>(move.Cards.Size());
    const bool fromDesk = IsFrom(move, PileType::Desk);
    const bool fromWaste = IsFrom(move, PileType::Waste);
    const bool toDesk = IsTo(move, PileType::Desk);
    const bool toFoundation = IsTo(move, PileType::Foundation);

    const bool uncovers = IsPrevCardWillBeOpened(*source, move);
    // Cards left in the source once the move is made.
    const long long remaining = static_cast<long long>(source->Cards().size()) - moved;
    double mean = 0.0;
    const auto foundations = table.Foundations();
    if (!foundations.empty())
    {
        for (const IPile* foundation : foundations)
        {
            mean += static_cast<double>(foundation->Cards().size());
        }
        mean /= static_cast<double>(foundations.size());
    }
    const long long after = static_cast<long long>(destination->Cards().size()) + moved;
    // Compares the height of the destination after the move with the mean foundation height before
    // it. With foundations of 3, 2, 2 and 1 the mean is 2, and a card on the highest makes 4, just
    // within the limit of 2. With 4, 1, 1 and 0 the mean is 1.5, and 5 is too far off.
    const bool near = std::fabs(static_cast<float>(static_cast<double>(after) - mean)) <= NearnessLimit;
    // Covered means that a card elsewhere could still be laid on this one, a reason to keep it on
    // the desk. Waste cards are exempt from the test.
    const bool covered = !fromWaste && TryGetCardsOnDeskOrWasteThatWillCover(move.From, card);

    if (fromDesk && uncovers && (toDesk || toFoundation))
    {
        // Taking 2 cards off a desk of 5 leaves 3 and gives 203, so deeper desks come first.
        return 200 + static_cast<int>(remaining);
    }
    if (fromDesk && toFoundation && remaining == 0)
    {
        return 100;
    }
    // Moving a whole desk to an empty one gains nothing: it fails this test and falls through to
    // 0.
    if (fromDesk && toDesk && remaining == 0 && !destination->Cards().empty())
    {
        return 90;
    }
    if (fromWaste && toFoundation && near)
    {
        return 87;
    }
    if (!covered && near && toFoundation)
    {
        return 86;
    }
    if (fromWaste && toDesk)
    {
        return 70;
    }
    // Catches foundation moves that are not near the mean, waste cards among them because they
    // never count as covered.
    if (!covered && toFoundation)
    {
        return 65;
    }
    if (move.Type == Model::MoveType::StockTap || move.Type == Model::MoveType::StockFlip)
    {
        return 60;
    }
    if (fromDesk && toDesk)
    {
        ICardInfo* below = nullptr;
        // The move is worth making when it frees an open card that can go to a foundation, unless
        // it would bury a destination top that can go there itself.
        if (TryGetPrevCard(*source, &card, below) && below->IsOpen() && CanBeMovedToFoundation(*below))
        {
            ICardInfo* top = nullptr;
            if (!destination->TryGetLastCard(top) || !CanBeMovedToFoundation(*top))
            {
                return 58;
            }
        }
    }
    // Bringing a card back from a foundation pays only if it gives a place to a card whose
    // departure exposes something useful. This call refills _coverCards, now leaving out the
    // destination desk. A red 5 scores 50 if a black 4 elsewhere can move onto it and lies on a
    // face-down card.
    if (IsFrom(move, PileType::Foundation) && toDesk && card.Id().Rank != Model::CardRank::Ace &&
        TryGetCardsOnDeskOrWasteThatWillCover(*move.To, card))
    {
        for (const ICardInfo* cover : _coverCards)
        {
            const IPile* coverPile = table.FindPile(cover->PileId());
            ICardInfo* below = nullptr;
            if (coverPile != nullptr && TryGetPrevCard(*coverPile, cover, below) &&
                (!below->IsOpen() || CanBeMovedToFoundation(*below)))
            {
                return 50;
            }
        }
    }
    // Such a move stays at the end of a plain sort and is dropped by PrioritiseWithDiscard.
    return 0;
}

// Tries the card as a one-card tap on each foundation in turn and leaves the verdict to the rule
// set.
bool MovePriorityProvider::CanBeMovedToFoundation(const ICardInfo& card) const
{
    const Model::ITable& table = *_model->Table;
    Move move;
    move.Type = Model::MoveType::Tap;
    move.From = card.PileId();
    move.Cards.PushBack(const_cast<ICardInfo*>(&card));
    for (const IPile* foundation : table.Foundations())
    {
        move.To = foundation->Id();
        if (_model->Move.Rules->CanPerformMove(table, move, true))
        {
            return true;
        }
    }
    return false;
}

// Each call overwrites _coverCards, so its contents must be used before the next call.
bool MovePriorityProvider::TryGetCardsOnDeskOrWasteThatWillCover(Model::PileId pileId, const ICardInfo& card)
{
    _coverCards.clear();
    for (const IPile* pile : _model->Table->Piles())
    {
        const Model::PileId id = pile->Id();
        if ((id.Type != PileType::Desk && id.Type != PileType::Waste) || id == pileId)
        {
            continue;
        }
        const auto cards = pile->Cards();
        for (std::size_t i = cards.size(); i > 0; --i)
        {
            ICardInfo* walked = cards[i - 1];
            // Every card is compared with the same target, so the walk down from the top stops at
            // the first that does not fit. For a red 7, a black 6 on a red 7 adds only the 6.
            if (!Model::IsOneRankLower(walked->Id().Rank, card.Id().Rank) || walked->IsRed() == card.IsRed())
            {
                break;
            }
            _coverCards.push_back(walked);
            if (!walked->IsOpen())
            {
                break;
            }
        }
    }
    return !_coverCards.empty();
}

} // namespace Vantrel::Modules::Match::Interactor
