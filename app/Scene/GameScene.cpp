#include "app/Scene/GameScene.h"

#include "Core/DI/IInjectedComponent.h"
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
#include "app/Scene/CardBuilder.h"
#include "app/Scene/TableBuilder.h"
#include "app/Scene/TableLayers.h"
#include "engine/Events/Physics2DRaycaster.h"

#include <memory>

namespace App::Scene
{
namespace
{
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
    Lifetime::Subscription Layers;
    Lifetime::Subscription ScreenWatch;
    Engine::Events::EventSystem* PreviousEventSystem = nullptr;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

GameScene::GameScene(GameHost& host, const Engine::Rendering::SpriteAtlas& pileSprites)
    : _state(std::make_unique<State>())
{
    _state->Layers = DefineTableLayers(host.Scene().Layers(), host.SortingLayers());
    _state->PreviousEventSystem = Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(&host.Events());

    Di::DiContainer& container = host.Container().CreateSubContainer();
    _container = &container;
    Engine::Scene::GameObject& cameraObject = host.MainCamera().GetGameObject();
    container.Bind<Engine::Rendering::Camera>().FromInstance(Borrowed(host.MainCamera()));
    container.Bind<Engine::Events::Physics2DRaycaster>().FromInstance(
        Borrowed(*cameraObject.GetComponent<Engine::Events::Physics2DRaycaster>()));
    {
        Engine::Scene::Scene::CallbackBatch batch(host.Scene());
        const TableScene table = BuildTable(
            host.Scene(), TableSceneServices{host.Screen(), host.Events(), cameraObject}, pileSprites);
        _game = &host.Scene().CreateObject("Game").AddComponent<Vantrel::Game::Game>();
        AddController<Vantrel::Game::UI::GameScreen::InterimGameScreenController>(host, "GameScreen");
        AddController<Vantrel::Game::UI::GamePanel::InterimGamePanelController>(host, "GamePanel");
        AddController<Vantrel::Game::UI::Hint::InterimHintController>(host, "HintView");
        AddController<Vantrel::Game::UI::TutorialPopup::InterimTutorialController>(host, "TutorialPopup");
        AddController<Vantrel::Game::UI::LevelCompletedPopup::InterimLevelCompletedController>(
            host, "LevelCompletedPopup");

        Engine::Scene::Scene* scene = &host.Scene();
        Engine::Scene::Transform* pool = table.CardPool;
        Vantrel::Game::DI::GameplayInstaller::Install(
            container,
            Vantrel::Game::DI::GameplayInstaller::SceneObjects{
                .CardFactory = [scene, pool]() -> Vantrel::Game::Cards::CardFacade&
                { return BuildCard(*scene, pool); },
                .GameObject = _game,
            });
        Vantrel::Game::DI::TableViewInstaller::Install(container,
                                                       Vantrel::Game::DI::TableViewInstaller::SceneObjects{
                                                           .StockPile = table.StockPile,
                                                           .WastePile = table.WastePile,
                                                           .DeskPiles = table.DeskPiles,
                                                           .FoundationPiles = table.FoundationPiles,
                                                           .SelectionPile = table.SelectionPile,
                                                       });
        Vantrel::Game::DI::AnimationsInstaller::Install(container);
        host.Scene().SetInjector(Vantrel::Core::DI::MakeSceneInjector(container));

        // The camera fits the table again whenever the window changed size.
        const Engine::Platform::Screen& screen = host.Screen();
        Vantrel::Game::Utils::CameraBoundsFit* fit = table.CameraFit;
        State* state = _state.get();
        state->ScreenWidth = screen.Width();
        state->ScreenHeight = screen.Height();
        _state->ScreenWatch = host.Loop().AddTickable(
            [state, fit, &screen]
            {
                if (screen.Width() != state->ScreenWidth || screen.Height() != state->ScreenHeight)
                {
                    state->ScreenWidth = screen.Width();
                    state->ScreenHeight = screen.Height();
                    fit->Fit();
                }
            });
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
