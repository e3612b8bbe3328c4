/*
 * Connects the scene's objects with the services that run a match. It first checks what the scene
 * supplied, then binds the game object without owning it, the move sources, the card pool and the
 * effects.
 */
#include "Game/DI/GameplayInstaller.h"

#include "Game/Cards/CardPool.h"
#include "Game/Game.h"
#include "Game/GameResultBehaviour.h"
#include "Game/Input/MoveEmitter.h"
#include "Game/Input/Source/AutoHintMoveSource.h"
#include "Game/Input/Source/CardsDragMoveSource.h"
#include "Game/Input/Source/CardsTapMoveSource.h"
#include "Game/Input/Source/StockTapMoveSource.h"
#include "Game/UserMoveHandler.h"
#include "Game/VFX/Foundation/InterimFoundationAnimation.h"
#include "Game/VFX/Score/InterimScoreAnimation.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Game::DI
{
void GameplayInstaller::InstallBindings()
{
    // Checked before the first binding, so a failure here leaves the container without any of
    // them. An empty CardFactory would otherwise only show up as std::bad_function_call when a
    // card is made.
    if (_scene.GameObject == nullptr || !_scene.CardFactory)
    {
        throw std::invalid_argument("GameplayInstaller needs the scene's game object and card template");
    }
    Di::DiContainer& container = Container();
    // The scene owns the game object; the container only refers to it.
    container.Bind<IGame>()
        .FromInstance(std::shared_ptr<Game>(std::shared_ptr<void>(), _scene.GameObject))
        .AsCached();
    container.Bind<IGameResultBehaviour>().To<GameResultBehaviour>().AsCached();
    container.Bind<IUserMoveHandler>().To<UserMoveHandler>().AsCached();
    container.Bind<Input::IMoveEmitter>().To<Input::MoveEmitter>().AsSingle();
    // All four sources are bound to the same interface, so a new source is added as one more
    // binding, and its place among these lines matters.
    container.Bind<Input::IMoveSource>().To<Input::Source::AutoHintMoveSource>().AsCached();
    container.Bind<Input::IMoveSource>().To<Input::Source::CardsTapMoveSource>().AsCached();
    container.Bind<Input::IMoveSource>().To<Input::Source::StockTapMoveSource>().AsCached();
    container.Bind<Input::IMoveSource>().To<Input::Source::CardsDragMoveSource>().AsCached();
    container.Bind<Cards::ICardViewsProvider, Cards::CardPool>()
        .To<Cards::CardPool>()
        .WithArguments(Cards::CardPoolSettings{_scene.CardFactory, CardPoolSize})
        .AsCached();
    container.Bind<VFX::Score::IScoreAnimation>().To<VFX::Score::InterimScoreAnimation>().AsCached();
    container.Bind<VFX::Foundation::IFoundationAnimation>()
        .To<VFX::Foundation::InterimFoundationAnimation>()
        .AsCached();
}
} // namespace Vantrel::Game::DI
