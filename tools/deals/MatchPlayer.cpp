/*
 * Drives a match from outside, either by turning script words into engine moves or by repeating
 * the engine's own hints. A script word is resolved against the table as it stands, because a move
 * carries the actual cards and not just the pile names; a word must therefore be parsed after the
 * moves before it have been made. The hint loop asks for one move at a time and stops at the first
 * refusal.
 */
#include "MatchPlayer.h"

#include <charconv>

namespace Vantrel::Tools::Deals
{

namespace M = Modules::Match::Model;

namespace
{

// The whole name must be used up: "D3" is desk 3, while "D", "D3x" and "D-1" give nothing. The
// index has no upper check here; it shows up later as a pile that the table does not find.
std::optional<M::PileId> ParsePileName(std::string_view name)
{
    if (name == "W")
    {
        return M::PileId(M::PileType::Waste, 0);
    }
    if (name == "S")
    {
        return M::PileId(M::PileType::Stock, 0);
    }
    if (name.size() < 2 || (name[0] != 'D' && name[0] != 'F'))
    {
        return std::nullopt;
    }
    int index = -1;
    const auto parsed = std::from_chars(name.data() + 1, name.data() + name.size(), index);
    if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size() || index < 0)
    {
        return std::nullopt;
    }
    return M::PileId(name[0] == 'D' ? M::PileType::Desk : M::PileType::Foundation, index);
}

} // namespace

std::optional<M::Move> ParseScriptMove(std::string_view word, const M::ITable& table)
{
    M::Move move;
    if (word == "S" || word == "R")
    {
        const bool tap = word == "S";
        move.Type = tap ? M::MoveType::StockTap : M::MoveType::StockFlip;
        move.From = tap ? table.Stock().Id() : table.Waste().Id();
        move.To = tap ? table.Waste().Id() : table.Stock().Id();
        const auto cards = (tap ? table.Stock() : table.Waste()).Cards();
        if (tap && !cards.empty())
        {
            move.Cards.PushBack(cards.back());
        }
        else if (!tap)
        {
            // A recycle carries the whole waste, where a stock tap carries just the top card.
            move.Cards.Assign(cards);
        }
        return move;
    }
    // With no '>' or ':' found, substr takes the rest of the text, so short words pass through the
    // same steps. "D3:2>D5" splits into source "D3:2" and target "D5", then into pile "D3" and
    // count 2, which makes it a Drag.
    const auto arrow = word.find('>');
    const std::string_view source = word.substr(0, arrow);
    const auto colon = source.find(':');
    const auto from = ParsePileName(source.substr(0, colon));
    if (!from.has_value())
    {
        return std::nullopt;
    }
    int count = 1;
    if (colon != std::string_view::npos)
    {
        const std::string_view number = source.substr(colon + 1);
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), count);
        if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() || count < 1)
        {
            return std::nullopt;
        }
    }
    move.From = *from;
    if (arrow != std::string_view::npos)
    {
        const auto to = ParsePileName(word.substr(arrow + 1));
        if (!to.has_value())
        {
            return std::nullopt;
        }
        move.To = *to;
        move.Type = count > 1 ? M::MoveType::Drag : M::MoveType::Tap;
    }
    else
    {
        move.Type = M::MoveType::Tap;
        move.FindSuitableDestination = true;
    }
    if (const M::IPile* pile = table.FindPile(*from))
    {
        const auto cards = pile->Cards();
        // If the pile is missing or holds fewer than `count` cards, the move is still returned,
        // but without cards. No value is kept for words that cannot be read.
        if (static_cast<std::size_t>(count) <= cards.size())
        {
            move.Cards.Assign(cards.subspan(cards.size() - static_cast<std::size_t>(count)));
        }
    }
    return move;
}

bool AllDeskCardsOpen(const M::ITable& table)
{
    // Empty desks have nothing face down, so they do not hold the answer back.
    for (const M::IPile* desk : table.Desks())
    {
        for (const M::ICardInfo* card : desk->Cards())
        {
            if (!card->IsOpen())
            {
                return false;
            }
        }
    }
    return true;
}

PlayOutcome PlayByHints(Modules::Match::Interactor::HeadlessMatch& match, M::SearchStrategy strategy,
                        int maxMoves, bool autoComplete, const MoveObserver& observer)
{
    PlayOutcome outcome;
    M::Move hint;
    while (!match.IsVictory() && outcome.Moves < maxMoves)
    {
        // Checked again before every move, so the switch to Simple happens on the very move after
        // the last desk card is turned up.
        const bool completing = autoComplete && AllDeskCardsOpen(match.Table());
        if (!match.TryGetHint(hint, completing ? M::SearchStrategy::Simple : strategy))
        {
            break;
        }
        const auto result = match.PerformMove(hint);
        if (observer)
        {
            observer(result);
        }
        // The observer has already seen the refused result, but the move is not counted.
        if (!result.IsSuccess)
        {
            break;
        }
        ++outcome.Moves;
    }
    // Read after the loop, so a win on the last allowed move still counts.
    outcome.Won = match.IsVictory();
    return outcome;
}

} // namespace Vantrel::Tools::Deals
