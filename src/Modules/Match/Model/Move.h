// A request to move cards: the source pile, the destination (absent when the engine is to find one) and the
// moved cards, bottom card first.
#pragma once

#include "Modules/Match/Model/CardList.h"
#include "Modules/Match/Model/MoveType.h"

#include <optional>

namespace Vantrel::Modules::Match::Model
{

struct Move
{
    MoveType Type = MoveType::Tap;
    PileId From;
    std::optional<PileId> To;
    CardList Cards;
    bool FindSuitableDestination = false;
};

// The input of the destination search: where the cards come from, which cards, and how to rank places.
struct FindMoveRequest
{
    PileId From;
    CardList Cards;
    SearchStrategy Strategy = SearchStrategy::Simple;
};

} // namespace Vantrel::Modules::Match::Model
