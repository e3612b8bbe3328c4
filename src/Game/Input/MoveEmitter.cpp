/*
 * Hooks one handler to each move source and keeps the handles, so a reported move becomes a
 * GameMoveCommand pushed to the game.
 */
#include "Game/Input/MoveEmitter.h"

#include "Game/Command/GameMoveCommand.h"

#include <utility>

namespace Vantrel::Game::Input
{
MoveEmitter::MoveEmitter(std::shared_ptr<IGame> game, std::shared_ptr<ICommandFactory> commandFactory,
                         std::vector<std::shared_ptr<IMoveSource>> moveProviders)
    : _game(std::move(game)), _commandFactory(std::move(commandFactory)),
      _moveProviders(std::move(moveProviders))
{
}

// Call Dispose before initializing again, since a second set of bindings would push each move
// twice.
void MoveEmitter::Initialize()
{
    for (const std::shared_ptr<IMoveSource>& source : _moveProviders)
    {
        _bindings.Add(
            source->OnMove([this](const Modules::Match::Model::Move& move)
                           { _game->PushCommand(_commandFactory->Create<Command::GameMoveCommand>(move)); }));
    }
}

void MoveEmitter::Dispose()
{
    _bindings.Clear();
}
} // namespace Vantrel::Game::Input
