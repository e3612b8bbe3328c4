#include "app/Scene/GameScene.h"

#include "Core/DI/IInjectedComponent.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/Constants/EngineLayers.h"
#include "Game/DI/AnimationsInstaller.h"
#include "Game/DI/GameplayInstaller.h"
#include "Game/DI/TableViewInstaller.h"
#include "Game/Game.h"
#include "Game/ITableView.h"
#include "Game/UI/GamePanel/InterimGamePanelController.h"
#include "Game/UI/GameScreen/InterimGameScreenController.h"
#include "Game/UI/Hint/InterimHintController.h"
#include "Game/UI/LevelCompletedPopup/InterimLevelCompletedController.h"
#include "Game/UI/TutorialPopup/InterimTutorialController.h"
#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/UIBlockerUtility.h"
#include "app/Scene/InterimTableBuilder.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Rendering/Color.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/ResourceStore.h"

#include <memory>
#include <stdexcept>

namespace App::Scene
{
namespace
{
constexpr const char* AtlasPath = "Cards/card_atlas";

template <typename T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// The card atlas: its picture in the backend's device, or only its sprites' rectangles headless.
Engine::Rendering::SpriteAtlas LoadAtlas(GameHost& host)
{
    const auto resources = host.Container().Resolve<Engine::Resources::ResourceStore>();
    if (Engine::Rendering::IRenderDevice* device = host.Backend().RenderDevice())
    {
        return Engine::Rendering::SpriteAtlas::Load(resources->Resolve(AtlasPath), *device);
    }
    // Nothing is drawn: the sprites need only their rectangles, on a picture of the size it names.
    const std::string manifest = resources->LoadText(AtlasPath);
    const nlohmann::json size = Engine::Resources::ReadJson(manifest, "the card atlas manifest");
    return Engine::Rendering::SpriteAtlas::Parse(manifest, Engine::Rendering::NoTexture,
                                                 size.at("width").get<int>(), size.at("height").get<int>());
}

template <typename TController> void AddController(GameHost& host, const char* name)
{
    host.Scene().CreateObject(name).AddComponent<TController>();
}
} // namespace

struct GameScene::State
{
    Engine::Rendering::SpriteAtlas Atlas;
    Lifetime::Subscription Layers;
    Engine::Events::EventSystem* PreviousEventSystem = nullptr;
};

GameScene::GameScene(GameHost& host) : _state(std::make_unique<State>())
{
    DefineLayers(host);
    _state->Layers = Vantrel::Game::Constants::EngineLayers::Use(host.Scene().Layers(), host.SortingLayers());
    _state->Atlas = LoadAtlas(host);
    _state->PreviousEventSystem = Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(&host.Events());

    Di::DiContainer& container = host.Container().CreateSubContainer();
    _container = &container;
    Engine::Scene::GameObject& cameraObject = host.MainCamera().GetGameObject();
    container.Bind<Tween::TweenManager>().FromInstance(Borrowed(host.Tweens()));
    container.Bind<Engine::Rendering::Camera>().FromInstance(Borrowed(host.MainCamera()));
    container.Bind<Engine::Events::Physics2DRaycaster>().FromInstance(
        Borrowed(*cameraObject.GetComponent<Engine::Events::Physics2DRaycaster>()));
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
        AddController<Vantrel::Game::UI::GamePanel::InterimGamePanelController>(host, "GamePanel");
        AddController<Vantrel::Game::UI::Hint::InterimHintController>(host, "HintView");
        AddController<Vantrel::Game::UI::TutorialPopup::InterimTutorialController>(host, "TutorialPopup");
        AddController<Vantrel::Game::UI::LevelCompletedPopup::InterimLevelCompletedController>(
            host, "LevelCompletedPopup");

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
}

Vantrel::Game::ITableView& GameScene::TableView()
{
    return *_container->Resolve<Vantrel::Game::ITableView>();
}
} // namespace App::Scene
