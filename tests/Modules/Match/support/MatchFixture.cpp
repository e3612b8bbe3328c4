/*
 * Turns short text names into piles, cards and moves of a running match. Start parses a board and
 * hands it to the engine, and the card helpers then search that engine's table, so they need a
 * started board. The moves they build point to cards of that table and belong to this match only.
 */
#include "MatchFixture.h"

#include <charconv>
#include <stdexcept>

namespace Vantrel::Tests::Match
{

M::PileId ParsePile(std::string_view name)
{
    if (name == "W")
    {
        return M::PileId(M::PileType::Waste, 0);
    }
    if (name == "S")
    {
        return M::PileId(M::PileType::Stock, 0);
    }
    int index = 0;
    // Reads the digits after the letter, so "D3" gives desk 3. The table is not consulted: "D9"
    // parses too, which lets a test name a pile that the board lacks.
    std::from_chars(name.data() + 1, name.data() + name.size(), index);
    if (name.starts_with('D'))
    {
        return M::PileId(M::PileType::Desk, index);
    }
    if (name.starts_with('F'))
    {
        return M::PileId(M::PileType::Foundation, index);
    }
    throw std::invalid_argument("No such pile: " + std::string(name));
}

void MatchFixture::Start(std::string_view board)
{
    auto layout = Game::Helpers::TableNotation::Parse(board);
    layout.Id = "regular_0";
    layout.RawId = "fixture";
    Engine.Start(layout);
}

M::ICardInfo* MatchFixture::Card(std::string_view card) const
{
    const auto parsed = Game::Helpers::TableNotation::ParseCard(card);
    if (!parsed.has_value())
    {
        throw std::invalid_argument("No such card: " + std::string(card));
    }
    // The search uses the id alone, so it does not matter whether `card` is written as face up or
    // face down.
    M::ICardInfo* found = Engine.State().Table->FindCard(parsed->Id());
    if (found == nullptr)
    {
        throw std::invalid_argument("The board holds no " + std::string(card));
    }
    return found;
}

M::CardList MatchFixture::Cards(std::string_view cards) const
{
    M::CardList list;
    while (!cards.empty())
    {
        const auto comma = cards.find(',');
        // Keeps the order as written, so "3D,2C" and "2C,3D" are different lists. Without a comma
        // substr takes all that is left, and the loop then ends.
        list.PushBack(Card(cards.substr(0, comma)));
        cards = comma == std::string_view::npos ? std::string_view() : cards.substr(comma + 1);
    }
    return list;
}

M::Move MatchFixture::MakeMove(M::MoveType type, std::string_view from, std::string_view to,
                               std::string_view cards) const
{
    M::Move move;
    move.Type = type;
    move.From = ParsePile(from);
    if (!to.empty())
    {
        move.To = ParsePile(to);
    }
    // Nothing checks that the cards lie in `from`; tests rely on this to build requests that the
    // engine must refuse.
    move.Cards = Cards(cards);
    return move;
}

M::Move MatchFixture::MakeTap(std::string_view from, std::string_view cards) const
{
    M::Move move = MakeMove(M::MoveType::Tap, from, "", cards);
    move.FindSuitableDestination = true;
    return move;
}

} // namespace Vantrel::Tests::Match
