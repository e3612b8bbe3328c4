#pragma once

#include "Core/DI/Installer.h"

#include <cstddef>
#include <functional>

// Binds the game object, the victory flow, the move pipeline and the pools of the scene:
//   IGame                    the scene's game object (cached);
//   IGameResultBehaviour     GameResultBehaviour (cached);
//   IUserMoveHandler         UserMoveHandler (cached); IMoveEmitter MoveEmitter (single);
//   IMoveSource              AutoHintMoveSource, CardsTapMoveSource, StockTapMoveSource,
//                            CardsDragMoveSource, each cached, in that order (the emitter's order);
//   ICardViewsProvider       the card pool, 52 cards made up front from the card template, growing
//                            on demand (cached);
//   IScoreAnimation, IFoundationAnimation  the score popups and foundation bursts.
// The scene objects are the installer's: they must outlive the container's use of them.

namespace Vantrel::Game
{
class Game;
namespace Cards
{
class CardFacade;
}
} // namespace Vantrel::Game

namespace Vantrel::Game::DI
{
class GameplayInstaller final : public Core::DI::Installer<GameplayInstaller>
{
  public:
    static constexpr std::size_t CardPoolSize = 52;

    struct SceneObjects
    {
        // Makes one card object from the card template, under the card pool's parent.
        std::function<Cards::CardFacade&()> CardFactory;
        Game* GameObject = nullptr;
    };

    explicit GameplayInstaller(SceneObjects scene) : _scene(std::move(scene)) {}

  protected:
    void InstallBindings() override;

  private:
    SceneObjects _scene;
};
} // namespace Vantrel::Game::DI
