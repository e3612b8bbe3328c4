// The outcome of a move or of an undo: what travelled from where to where, the desk card the move turned up,
// the per-move infos and the real time (seconds since start-up) at which it was built.
#pragma once

#include "Modules/Match/Model/CardList.h"
#include "Modules/Match/Model/MoveExtras.h"
#include "Modules/Match/Model/MoveType.h"

#include <optional>

namespace Vantrel::Modules::Match::Model
{

struct MoveResult
{
    bool IsUndo = false;
    bool IsSuccess = false;
    MoveType Type = MoveType::Tap;
    PileId From;
    std::optional<PileId> To;
    CardList Cards;
    std::optional<CardId> OpenedCard;
    MoveExtras Extras;
    float Time = 0.0f;
};

} // namespace Vantrel::Modules::Match::Model
