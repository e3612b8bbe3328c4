#include "app/Scene/WinAnimationsBuilder.h"

#include "Game/Extensions/LayerMaskExtensions.h"
#include "Game/WinAnimations/ClassicWinAnimation.h"
#include "Game/WinAnimations/FillShapeExplodeWinAnimation.h"
#include "Game/WinAnimations/TrailMaterial.h"
#include "app/Scene/ScreenParts.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/WinFigures.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"

#include <memory>

namespace App::Scene
{
namespace
{
using Vantrel::Game::WinAnimations::WinAnimationType;

// 51 cards half a second apart, and the last one's two-second path.
constexpr float ClassicFullDuration = 51 * 0.5f + 2.0f;
constexpr float ClassicSkippableDuration = 6.0f;
} // namespace

std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> BuildWinAnimations(
    const WinAnimationServices& services)
{
    using namespace Vantrel::Game::WinAnimations;
    std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> animations;
    Engine::Scene::GameObject& root = services.Scene.CreateObject("WinAnimations");
    const std::pair<const char*, WinPath> figures[] = {{"Heart", WinFigures::Heart()},
                                                       {"Spades", WinFigures::Spades()},
                                                       {"Crown", WinFigures::Crown()},
                                                       {"Star", WinFigures::Star()}};
    WinAnimationType type = WinAnimationType::Heart;
    for (const auto& [name, path] : figures)
    {
        Engine::Scene::GameObject& object = services.Scene.CreateObject(name, &root.GetTransform());
        animations.push_back(&object.AddComponent<FillShapeExplodeWinAnimation>(path, type));
        object.SetActive(false);
        type = static_cast<WinAnimationType>(static_cast<int>(type) + 1);
    }

    // The classic flight: its trail is shown by a raw image over the table, below the screens.
    Engine::Scene::GameObject& canvasObject = services.Scene.CreateObject("WinTrail", &root.GetTransform());
    RectOf(canvasObject);
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetCamera(&services.Camera);
    canvas.SetSortingLayerId(SortingLayerIdOf(TableLayers::CardsAnimationSorting));
    Engine::Scene::GameObject& classicObject =
        StretchedObject(services.Scene, "Classic", canvasObject.GetTransform());
    Engine::Scene::GameObject& trail = StretchedObject(services.Scene, "Trail", classicObject.GetTransform());
    auto& image = trail.AddComponent<Engine::UI::RawImage>();
    image.SetRaycastTarget(false);
    trail.SetActive(false);
    Engine::Scene::GameObject& cameraObject =
        services.Scene.CreateObject("OverlayCamera", &classicObject.GetTransform());
    auto& overlay = cameraObject.AddComponent<Engine::Rendering::Camera>(services.Screen,
                                                                         services.Camera.OrthographicSize());
    overlay.SetCullingMask(Engine::Scene::LayerMask::Only(TableLayers::CardsAnimation));
    overlay.SetBackgroundColor(Engine::Rendering::Color::Clear());
    animations.push_back(&classicObject.AddComponent<ClassicWinAnimation>(
        ClassicWinAnimation::Settings{.FullDuration = ClassicFullDuration,
                                      .SkippableDuration = ClassicSkippableDuration,
                                      .Type = WinAnimationType::Star,
                                      .Path = WinFigures::ClassicFlight()},
        image, overlay, std::make_unique<TrailMaterial>(), services.Graphics));
    classicObject.SetActive(false);

    // The cards that fly in the classic animation are drawn by its overlay camera alone.
    services.Camera.SetCullingMask(Vantrel::Game::Extensions::LayerMaskExtensions::Remove(
        services.Camera.CullingMask(), TableLayers::CardsAnimation));
    return animations;
}
} // namespace App::Scene
