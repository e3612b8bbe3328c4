// Questions about where a move or a result goes: IsFrom and IsTo by pile type.
#pragma once

#include "Modules/Match/Model/Move.h"
#include "Modules/Match/Model/MoveResult.h"

namespace Vantrel::Modules::Match::Model
{

template <typename Record> constexpr bool IsFrom(const Record& record, PileType type)
{
    return record.From.Type == type;
}

// False when the record has no destination.
template <typename Record> constexpr bool IsTo(const Record& record, PileType type)
{
    return record.To.has_value() && record.To->Type == type;
}

} // namespace Vantrel::Modules::Match::Model
