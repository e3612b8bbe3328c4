/*
 * Assembles the playable scene on the host and takes it down again. The constructor records what
 * the host already had, binds the host's services in a sub-container, builds the table, the
 * effects and the interface in one callback batch, then runs the installers and sets the injector
 * before the batch closes. Pointers needed later sit in the state. The destructor uses the
 * recorded roots and event systems to remove what was added and put back what was replaced.
 */
#include "app/Scene/GameScene.h"

#include "Core/DI/IInjectedComponent.h"
#include "Game/DI/AnimationsInstaller.h"
#include "Game/DI/GameplayInstaller.h"
#include "Game/DI/TableViewInstaller.h"
#include "Game/Game.h"
#include "Game/ITableView.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/UIBlockerUtility.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "app/Scene/CardBuilder.h"
#include "app/Scene/EffectsBuilder.h"
#include "app/Scene/HintViewBuilder.h"
#include "app/Scene/TableBuilder.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/WinAnimationsBuilder.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Graph/EventBus.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace App::Scene
{
namespace
{
// Wraps an object owned elsewhere for bindings that take a shared_ptr. The aliasing constructor
// with an empty owner gives a non-null pointer with a use count of 0, so dropping the last copy
// deletes nothing, and the object must outlive every copy.
template <typename T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

} // namespace

struct GameScene::State
{
    Engine::Scene::Scene* HostScene = nullptr;
    // The roots that were there before this scene was built (the host's cameras and event system).
    std::vector<Engine::Scene::GameObject*> HostRoots;
    Engine::Rendering::SpriteAtlas UiAtlas;
    Lifetime::Subscription Layers;
    Lifetime::Subscription ScreenWatch;
    Engine::Events::EventSystem* PreviousEventSystem = nullptr;
    Engine::Events::EventSystem* PreviousRaiseEventSystem = nullptr;
    UiObjects Ui;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

GameScene::GameScene(GameHost& host, const Engine::Rendering::SpriteAtlas& pileSprites)
    : _state(std::make_unique<State>())
{
    _state->HostScene = &host.Scene();
    // Taken before anything is built: the destructor destroys each root that is not in this list,
    // so a root that someone else adds later would go too.
    _state->HostRoots.assign(host.Scene().Roots().begin(), host.Scene().Roots().end());
    _state->Layers = DefineTableLayers(host.Scene().Layers(), host.SortingLayers());
    // The effect factories need this atlas after the constructor has returned, so it lives in the
    // state and not in a local.
    _state->UiAtlas = UiKit::LoadAtlas(host, UiKit::AtlasPath);
    // Each setter returns the event system it replaces. If two such scenes overlap, they have to
    // be destroyed in reverse order of building, or the wrong event system is put back.
    _state->PreviousEventSystem = Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(&host.Events());
    _state->PreviousRaiseEventSystem =
        Vantrel::Game::Utils::UILayer::UILayerUtility::SetEventSystem(&host.Events());

    Di::DiContainer& container = host.Container().CreateSubContainer();
    _container = &container;
    Engine::Scene::GameObject& cameraObject = host.MainCamera().GetGameObject();
    container.Bind<Engine::Rendering::Camera>().FromInstance(Borrowed(host.MainCamera()));
    container.Bind<Engine::Events::Physics2DRaycaster>().FromInstance(
        Borrowed(*cameraObject.GetComponent<Engine::Events::Physics2DRaycaster>()));
    // The graphs' events of the screens; the container outlives the scene's objects.
    container.Bind<Engine::Graph::EventBus>().FromInstance(std::make_shared<Engine::Graph::EventBus>());
    {
        // Holds the objects' callbacks back until the closing brace, by which time the installers
        // have run and the injector is set. Setting the injector after this block would be too
        // late for the components built in it.
        Engine::Scene::Scene::CallbackBatch batch(host.Scene());
        const TableScene table = BuildTable(
            host.Scene(), TableSceneServices{host.Screen(), host.Events(), cameraObject}, pileSprites);
        _game = &host.Scene().CreateObject("Game").AddComponent<Vantrel::Game::Game>();
        const UiKit::Kit kit(host, _state->UiAtlas);
        UiObjects& ui = _state->Ui;
        ui.Root = UiKit::BuildUiRoot(kit);
        ui.GameScreen = BuildGameScreen(kit, ui.Root);
        BuildHintView(kit, table.StockPile->GetGameObject(), pileSprites);
        const EffectParents effects = BuildEffectParents(kit);
        const std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> winAnimations =
            BuildWinAnimations(kit);
        ui.Panel = BuildGamePanel(kit, ui.Root);
        ui.Tutorial = BuildTutorialPopup(kit, ui.Root);
        // The event bus is resolved while the popup is being built, so its binding has to stay
        // above this block.
        ui.LevelCompleted =
            BuildLevelCompletedPopup(kit, ui.Root, *container.Resolve<Engine::Graph::EventBus>());
        ui.Information = BuildInformationPopup(kit, ui.Root);
        ui.Settings = BuildSettingsPopup(kit, ui.Root);

        // The card factory can be called after this block has ended, so it copies these two
        // pointers and does not refer to the local table.
        Engine::Scene::Scene* scene = &host.Scene();
        Engine::Scene::Transform* pool = table.CardPool;
        Vantrel::Game::DI::GameplayInstaller::Install(
            container,
            Vantrel::Game::DI::GameplayInstaller::SceneObjects{
                .CardFactory = [scene, pool]() -> Vantrel::Game::Cards::CardFacade&
                { return BuildCard(*scene, pool); },
                .ScoreEffectFactory = ScorePopupFactory(kit, *effects.ScorePopups),
                .FoundationEffectFactory = LandingBurstFactory(kit, *effects.LandingBursts),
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
        // Starting from the current size keeps the first tick from fitting again for nothing. If
        // the window goes from 1280x720 to 1920x1080, the new size is stored and Fit runs once;
        // later ticks compare equal until the next change.
        state->ScreenWidth = screen.Width();
        state->ScreenHeight = screen.Height();
        // The callback keeps raw pointers to the state and the camera fit, so it must not run
        // after either is gone.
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
    // What this scene built goes first, while the event systems it set and the interface atlas are
    // still there. The game object goes before the screens, so that a match flow waiting on a popup
    // finds the game ended when the popup's end resumes it, and goes no further.
    Engine::Scene::Scene& scene = *_state->HostScene;
    if (_game != nullptr)
    {
        scene.Destroy(_game->GetGameObject());
        scene.FlushDestroyed();
    }
    // A copy, because destroying roots may change the scene's own list during the loop.
    const std::vector<Engine::Scene::GameObject*> roots(scene.Roots().begin(), scene.Roots().end());
    for (Engine::Scene::GameObject* root : roots)
    {
        if (std::find(_state->HostRoots.begin(), _state->HostRoots.end(), root) == _state->HostRoots.end())
        {
            scene.Destroy(*root);
        }
    }
    scene.FlushDestroyed();
    Vantrel::Game::Utils::UIBlockerUtility::SetEventSystem(_state->PreviousEventSystem);
    Vantrel::Game::Utils::UILayer::UILayerUtility::SetEventSystem(_state->PreviousRaiseEventSystem);
}

const UiObjects& GameScene::Ui() const noexcept
{
    return _state->Ui;
}

Vantrel::Game::ITableView& GameScene::TableView()
{
    // Looked up at each call, relying on the bindings that the constructor's installers made.
    return *_container->Resolve<Vantrel::Game::ITableView>();
}
} // namespace App::Scene
