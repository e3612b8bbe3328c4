// Fired on the signal bus after every move and every undo the match carries out, refused moves included;
// the result is absent for an undo that found nothing to undo.
#pragma once

#include "Modules/Match/Model/MoveResult.h"

#include <optional>

namespace Vantrel::Modules::Match::Signal
{

struct MovePerformedSignal
{
    std::optional<Model::MoveResult> MoveResult;
};

} // namespace Vantrel::Modules::Match::Signal
