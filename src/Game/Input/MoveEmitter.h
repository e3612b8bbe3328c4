#pragma once

#include "Extensions/DisposableCollection.h"
#include "Game/ICommandFactory.h"
#include "Game/IGame.h"
#include "Game/Input/IMoveEmitter.h"
#include "Game/Input/IMoveSource.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <vector>

// The move emitter over every move source bound in the container, in binding order. Main thread only.

namespace Vantrel::Game::Input
{
class MoveEmitter final : public IMoveEmitter
{
  public:
    using Dependencies = Di::Inject<IGame, ICommandFactory, Di::All<IMoveSource>>;

    MoveEmitter(std::shared_ptr<IGame> game, std::shared_ptr<ICommandFactory> commandFactory,
                std::vector<std::shared_ptr<IMoveSource>> moveProviders);

    void Initialize() override;
    void Dispose() override;

  private:
    const std::shared_ptr<IGame> _game;
    const std::shared_ptr<ICommandFactory> _commandFactory;
    const std::vector<std::shared_ptr<IMoveSource>> _moveProviders;
    Extensions::DisposableCollection _bindings;
};
} // namespace Vantrel::Game::Input
