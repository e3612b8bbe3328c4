#pragma once

#include "Game/IAsyncCommand.h"
#include "Modules/Match/Model/EndGameReason.h"

#include <memory>

// The game object as the rest of the game reaches it: PushCommand appends a command to the current
// match's gameplay queue (dropped once gameplay has stopped); ForceNewGame ends the match being
// played and starts the next one with the reason, and returns at once.

namespace Vantrel::Game
{
class IGame
{
  public:
    virtual ~IGame() = default;

    virtual void PushCommand(std::shared_ptr<IAsyncCommand> command) = 0;
    virtual void ForceNewGame(Modules::Match::Model::EndGameReason reason) = 0;
};
} // namespace Vantrel::Game
