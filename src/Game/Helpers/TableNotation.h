// A one-line text form of a table, for fixtures, logs and the headless player.
//
//   "D0:ks,QH D1: W:2C S:3d,4d F0:AH"
//
// Piles are D<n> (desks), W (waste), S (stock) and F<n> (foundations), each with its cards bottom first,
// separated by commas. A card is its rank (A 2-9 T J Q K) and its suit (D H S C); an upper-case suit is face
// up, a lower-case suit face down. Desks up to D6 and foundations up to F3 that are not named are empty.
#pragma once

#include "Modules/Match/Model/CardsLayout.h"
#include "Modules/Match/Model/Table.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Game::Helpers
{

class TableNotation
{
  public:
    static constexpr int DefaultDesks = 7;
    static constexpr int DefaultFoundations = 4;

    // Raises std::invalid_argument naming the token it cannot read.
    static Modules::Match::Model::CardsLayout Parse(std::string_view text);
    static std::string Format(const Modules::Match::Model::ITable& table);
    static std::string Format(const Modules::Match::Model::CardsLayout& layout);

    // "7S" for a face-up Seven of Spades, "7s" face down.
    static std::string FormatCard(Modules::Match::Model::CardId id, bool isOpen);
    static std::optional<Modules::Match::Model::CardInfo> ParseCard(std::string_view text);
};

} // namespace Vantrel::Game::Helpers
