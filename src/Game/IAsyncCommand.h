#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

// One action that changes the table during play (a move, an undo, a hint, auto-complete, the
// developer's instant win). The game's queue loop runs commands one at a time, each awaited before
// the next, with the gameplay token of the current match; it is cancelled when gameplay stops.

namespace Vantrel::Game
{
class IAsyncCommand
{
  public:
    virtual ~IAsyncCommand() = default;

    virtual Async::Task<> Execute(Async::CancellationToken cancellationToken) = 0;
};
} // namespace Vantrel::Game
