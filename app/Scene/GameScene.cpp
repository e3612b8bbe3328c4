#include "app/Scene/GameScene.h"

#include "Core/DI/IInjectedComponent.h"
#include "Game/DI/AnimationsInstaller.h"
#include "Game/DI/GameplayInstaller.h"
#include "Game/DI/TableViewInstaller.h"
#include "Game/Game.h"
#include "Game/ITableView.h"
#include "Game/Piles/PileFacade.h"
#include "Game/UI/GamePanel/InterimGamePanelController.h"
#include "Game/UI/LevelCompletedPopup/InterimLevelCompletedController.h"
#include "Game/UI/TutorialPopup/InterimTutorialController.h"
#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/UIBlockerUtility.h"
#include "app/Scene/AnimatorControllers.h"
#include "app/Scene/CardBuilder.h"
#include "app/Scene/EffectsBuilder.h"
#include "app/Scene/GameScreenBuilder.h"
#include "app/Scene/HintViewBuilder.h"
#include "app/Scene/ScreenAtlas.h"
#include "app/Scene/TableBuilder.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/WinAnimationsBuilder.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Resources/ResourceStore.h"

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
    explicit State(const Engine::Resources::ResourceStore& resources) : Controllers(resources) {}

    AnimatorControllers Controllers;
    Engine::Rendering::SpriteAtlas ScreenSprites;
    ScreensCanvas Screens;
    Lifetime::Subscription Layers;
    Lifetime::Subscription ScreenWatch;
    Engine::Events::EventSystem* PreviousEventSystem = nullptr;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

GameScene::GameScene(GameHost& host, const Engine::Rendering::SpriteAtlas& pileSprites)
    : _state(std::make_unique<State>(*host.Container().Resolve<Engine::Resources::ResourceStore>()))
{
    _state->Layers = DefineTableLayers(host.Scene().Layers(), host.SortingLayers());
    _state->PreviousEventSystem = Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(&host.Events());
    _state->ScreenSprites = LoadScreenAtlas(*host.Container().Resolve<Engine::Resources::ResourceStore>(),
                                            host.Backend().RenderDevice());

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
        const ScreenServices screens{host.Scene(),         host.MainCamera(), host.SortingLayers(),
                                     host.Events(),        host.Screen(),     host.Application(),
                                     host.Animation(),     host.Tweens(),     _state->Controllers,
                                     _state->ScreenSprites};
        _state->Screens = BuildScreensCanvas(screens);
        BuildGameScreen(screens, _state->Screens);
        BuildHintView(host.Scene(), table.StockPile->GetGameObject(), host.Animation(), _state->Controllers,
                      pileSprites);
        const EffectServices effects{host.Scene(), host.MainCamera(), host.Animation(), _state->Controllers,
                                     _state->ScreenSprites};
        const EffectParents effectParents = BuildEffectParents(effects);
        const std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> winAnimations =
            BuildWinAnimations({host.Scene(), host.MainCamera(), host.Screen(), host.Renderer()});
        AddController<Vantrel::Game::UI::GamePanel::InterimGamePanelController>(host, "GamePanel");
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
                .ScoreEffectFactory = ScorePopupFactory(effects, *effectParents.ScorePopups),
                .FoundationEffectFactory = LandingBurstFactory(effects, *effectParents.LandingBursts),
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
        Vantrel::Game::DI::AnimationsInstaller::Install(
            container, Vantrel::Game::DI::AnimationsInstaller::SceneObjects{.WinAnimations = winAnimations});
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
