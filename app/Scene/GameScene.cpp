#include "app/Scene/GameScene.h"

#include "Core/DI/IInjectedComponent.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/Constants/EngineLayers.h"
#include "Game/DI/AnimationsInstaller.h"
#include "Game/DI/GameplayInstaller.h"
#include "Game/DI/TableViewInstaller.h"
#include "Game/Game.h"
#include "Game/ITableView.h"
#include "Game/UI/GameScreen/InterimGameScreenController.h"
#include "Game/UI/Hint/InterimHintController.h"
#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/UIBlockerUtility.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "app/Scene/InterimTableBuilder.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Graph/EventBus.h"
#include "engine/Rendering/Color.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/ResourceStore.h"

#include <memory>
#include <stdexcept>

namespace App::Scene
{
namespace
{
constexpr const char* CardAtlasPath = "Cards/card_atlas";

template <typename T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

template <typename TController> void AddController(GameHost& host, const char* name)
{
    host.Scene().CreateObject(name).AddComponent<TController>();
}
} // namespace

struct GameScene::State
{
    Engine::Rendering::SpriteAtlas Atlas;
    Engine::Rendering::SpriteAtlas UiAtlas;
    Lifetime::Subscription Layers;
    Engine::Events::EventSystem* PreviousEventSystem = nullptr;
    Engine::Events::EventSystem* PreviousRaiseEventSystem = nullptr;
    UiObjects Ui;
};

GameScene::GameScene(GameHost& host) : _state(std::make_unique<State>())
{
    DefineLayers(host);
    _state->Layers = Vantrel::Game::Constants::EngineLayers::Use(host.Scene().Layers(), host.SortingLayers());
    _state->Atlas = UiKit::LoadAtlas(host, CardAtlasPath);
    _state->UiAtlas = UiKit::LoadAtlas(host, UiKit::AtlasPath);
    _state->PreviousEventSystem = Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(&host.Events());
    _state->PreviousRaiseEventSystem =
        Vantrel::Game::Utils::UILayer::UILayerUtility::SetEventSystem(&host.Events());

    Di::DiContainer& container = host.Container().CreateSubContainer();
    _container = &container;
    Engine::Scene::GameObject& cameraObject = host.MainCamera().GetGameObject();
    container.Bind<Tween::TweenManager>().FromInstance(Borrowed(host.Tweens()));
    container.Bind<Engine::Rendering::Camera>().FromInstance(Borrowed(host.MainCamera()));
    container.Bind<Engine::Events::Physics2DRaycaster>().FromInstance(
        Borrowed(*cameraObject.GetComponent<Engine::Events::Physics2DRaycaster>()));
    // The graphs' events of the screens; the container outlives the scene's objects.
    container.Bind<Engine::Graph::EventBus>().FromInstance(std::make_shared<Engine::Graph::EventBus>());
    container.Bind<Vantrel::Game::Cards::Skin::ICardSkin>()
        .FromInstance(std::make_shared<Vantrel::Game::Cards::Skin::CardSkin>(CardSprites(_state->Atlas),
                                                                             host.EngineLog()))
        .AsSingle();

    host.MainCamera().SetBackgroundColor({0.05f, 0.38f, 0.2f, 1.0f});
    // The box the camera keeps whole at any aspect; it takes no pointer.
    auto& box = cameraObject.AddComponent<Engine::Events::BoxCollider2D>(TableBoxSize, TableBoxCentre);
    box.SetEnabled(false);
    {
        Engine::Scene::Scene::CallbackBatch batch(host.Scene());
        cameraObject.AddComponent<Vantrel::Game::Utils::CameraBoundsFit>(host.Screen());
        const InterimTable table = BuildInterimTable(host, _state->Atlas);
        _game = &host.Scene().CreateObject("Game").AddComponent<Vantrel::Game::Game>();
        AddController<Vantrel::Game::UI::GameScreen::InterimGameScreenController>(host, "GameScreen");
        AddController<Vantrel::Game::UI::Hint::InterimHintController>(host, "HintView");
        const UiKit::Kit kit(host, _state->UiAtlas);
        UiObjects& ui = _state->Ui;
        ui.Root = UiKit::BuildUiRoot(kit);
        ui.Panel = BuildGamePanel(kit, ui.Root);
        ui.Tutorial = BuildTutorialPopup(kit, ui.Root);
        ui.LevelCompleted =
            BuildLevelCompletedPopup(kit, ui.Root, *container.Resolve<Engine::Graph::EventBus>());
        ui.Information = BuildInformationPopup(kit, ui.Root);
        ui.Settings = BuildSettingsPopup(kit, ui.Root);

        Vantrel::Game::DI::GameplayInstaller::Install(container,
                                                      Vantrel::Game::DI::GameplayInstaller::SceneObjects{
                                                          .CardFactory = table.CardFactory,
                                                          .GameObject = _game,
                                                      });
        Vantrel::Game::DI::TableViewInstaller::Install(container,
                                                       Vantrel::Game::DI::TableViewInstaller::SceneObjects{
                                                           .StockPile = table.Stock,
                                                           .WastePile = table.Waste,
                                                           .DeskPiles = table.Desks,
                                                           .FoundationPiles = table.Foundations,
                                                           .SelectionPile = table.Selection,
                                                       });
        Vantrel::Game::DI::AnimationsInstaller::Install(container);
        host.Scene().SetInjector(Vantrel::Core::DI::MakeSceneInjector(container));
    }
}

GameScene::~GameScene()
{
    Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(_state->PreviousEventSystem);
    Vantrel::Game::Utils::UILayer::UILayerUtility::SetEventSystem(_state->PreviousRaiseEventSystem);
}

const UiObjects& GameScene::Ui() const noexcept
{
    return _state->Ui;
}

Vantrel::Game::ITableView& GameScene::TableView()
{
    return *_container->Resolve<Vantrel::Game::ITableView>();
}
} // namespace App::Scene
