#pragma once

#include "Game/Cards/Skin/FrontElement.h"
#include "Modules/Match/Model/Card.h"

#include <string_view>
#include <vector>

// Reads what a card sprite's name says: ELEMENT_SUIT[_RANK...], compared in upper case and cut at
// every "_" (empty parts kept). The element codes are TL, TR, M, BL, BR, BG, LD and RD; the suit
// codes H, D, S, C, R (the red suits), B (the black suits) and U (all four); the ranks 2 to 10, J,
// Q, K and A. A name without rank parts serves every rank. A name that does not read raises
// std::invalid_argument saying which part is wrong.

namespace Vantrel::Game::Cards::Skin
{
class FrontElementsNameParser
{
  public:
    FrontElement GetElementType(std::string_view name) const;
    std::vector<Modules::Match::Model::CardSuit> GetSuits(std::string_view name) const;
    // Every rank in declaration order for a name without rank parts.
    std::vector<Modules::Match::Model::CardRank> GetRanks(std::string_view name) const;
};
} // namespace Vantrel::Game::Cards::Skin
