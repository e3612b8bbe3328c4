// A headless match on a board written in the table notation, with a manual clock, and helpers to name
// piles ("D3", "W", "S", "F0") and cards ("7S") in test tables.
#pragma once

#include "Game/Helpers/TableNotation.h"
#include "Modules/Match/Interactor/HeadlessMatch.h"

#include <string>
#include <string_view>

namespace Vantrel::Tests::Match
{

namespace M = Modules::Match::Model;

M::PileId ParsePile(std::string_view name);

class MatchFixture
{
  public:
    MatchFixture() : Engine(Clock, Clock) {}
    explicit MatchFixture(std::string_view board) : MatchFixture() { Start(board); }

    void Start(std::string_view board);

    M::ICardInfo* Card(std::string_view card) const;
    // The cards named by "9C,8H" (or every card of a pile's top run when `cards` is "*n": the top n).
    M::CardList Cards(std::string_view cards) const;
    M::Move MakeMove(M::MoveType type, std::string_view from, std::string_view to,
                     std::string_view cards) const;
    M::Move MakeTap(std::string_view from, std::string_view cards) const;
    std::string Board() const { return Game::Helpers::TableNotation::Format(*Engine.State().Table); }

    M::ManualClock Clock;
    Modules::Match::Interactor::HeadlessMatch Engine;
};

} // namespace Vantrel::Tests::Match
