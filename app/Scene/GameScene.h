#pragma once

#include "app/GameHost.h"
#include "app/Scene/GamePanelBuilder.h"
#include "app/Scene/GameScreenBuilder.h"
#include "app/Scene/InformationPopupBuilder.h"
#include "app/Scene/LevelCompletedPopupBuilder.h"
#include "app/Scene/SettingsPopupBuilder.h"
#include "app/Scene/TutorialPopupBuilder.h"
#include "app/Scene/UiKit.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "runtime/Di/DiContainer.h"

#include <memory>

// The game's scene on a running host: the table (its piles, the selection pile and the card pool
// from the card template), the game object, and the screens around the table, in a scene
// container under the host's root that the game's installers bind (the gameplay, table-view and
// animation installers). The objects are built in one batch and injected from that container, so
// every component is injected before any is created; the game object starts the first match at
// the next frame. The windowed game, the headless runner and the end-to-end tests build it alike.
//
// The scene objects belong to the host's scene and the scene container to its root. The objects
// this scene built are destroyed with it (the host must outlive it); the container goes when the
// host shuts down.

namespace Vantrel::Game
{
class Game;
class ITableView;
} // namespace Vantrel::Game

namespace App::Scene
{
// The screens and popups around the table, for tests that look at them.
struct UiObjects
{
    UiKit::UiRoot Root;
    GameScreenObjects GameScreen;
    GamePanelObjects Panel;
    TutorialPopupObjects Tutorial;
    LevelCompletedPopupObjects LevelCompleted;
    InformationPopupObjects Information;
    SettingsPopupObjects Settings;
};

class GameScene
{
  public:
    // The card skin comes from the host (GameHostOptions::CardAtlas, the card sprites of the
    // table's atlases); the pile sprites must outlive the scene.
    GameScene(GameHost& host, const Engine::Rendering::SpriteAtlas& pileSprites);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Di::DiContainer& Container() noexcept { return *_container; }
    Vantrel::Game::Game& Game() noexcept { return *_game; }
    Vantrel::Game::ITableView& TableView();
    const UiObjects& Ui() const noexcept;

  private:
    struct State;

    std::unique_ptr<State> _state;
    Di::DiContainer* _container = nullptr;
    Vantrel::Game::Game* _game = nullptr;
};
} // namespace App::Scene
