#pragma once

#include "Modules/Match/Model/MoveResult.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

// Brings the table's views in line with one result of the match engine (a move, an undo or an
// auto-complete step): moves the card views between the pile views and lets the piles animate them,
// plays the card sounds and haptics, and answers a refused tap with a shake. The task ends when the
// view update it waits for has ended; the token cancels the pile animations.

namespace Vantrel::Game
{
class IUserMoveHandler
{
  public:
    virtual ~IUserMoveHandler() = default;

    virtual Async::Task<> HandleMove(Modules::Match::Model::MoveResult move,
                                     Async::CancellationToken token) = 0;
};
} // namespace Vantrel::Game
