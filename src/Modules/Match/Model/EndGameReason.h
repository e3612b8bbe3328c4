// Why a match ended and how the next one is chosen: the restarts replay the same deal, the deal reasons take
// a new one. NewDeal and Restart follow a win, the forced ones come from the play chooser during play.
#pragma once

#include <cstdint>

namespace Vantrel::Modules::Match::Model
{

enum class EndGameReason : std::int32_t
{
    NewDeal = 0,
    Restart = 1,
    ForceNewDeal = 2,
    ForceRestart = 3,
};

} // namespace Vantrel::Modules::Match::Model
