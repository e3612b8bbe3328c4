#pragma once

#include "Modules/Match/Model/EndGameReason.h"
#include "runtime/Async/Task.h"

// The victory flow of a won match, after gameplay has stopped: counts the win, plays a win animation
// and shows the level-completed popup; completes with the reason of the player's choice there,
// Restart or NewDeal, with which the game finishes the match and starts the next one.

namespace Vantrel::Game
{
class IGameResultBehaviour
{
  public:
    virtual ~IGameResultBehaviour() = default;

    virtual Async::Task<Modules::Match::Model::EndGameReason> ProcessGameResult() = 0;
};
} // namespace Vantrel::Game
