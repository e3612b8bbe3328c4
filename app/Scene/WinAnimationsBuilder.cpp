/*
 * Creates the scene's five win animations under one root object and returns them as raw pointers
 * in a fixed order. The four figures come from a table of names and paths and need nothing else,
 * while the classic flight gets its own canvas, trail image and overlay camera. The last step
 * changes the main camera that the caller already uses, so building has an effect beyond the new
 * objects.
 */
#include "app/Scene/WinAnimationsBuilder.h"

#include "Game/Extensions/LayerMaskExtensions.h"
#include "Game/WinAnimations/ClassicWinAnimation.h"
#include "Game/WinAnimations/FillShapeExplodeWinAnimation.h"
#include "Game/WinAnimations/TrailMaterial.h"
#include "app/GameHost.h"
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
// Well inside the full length, which works out at 51 * 0.5 + 2 = 27.5 seconds.
constexpr float ClassicSkippableDuration = 6.0f;
} // namespace

std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> BuildWinAnimations(const UiKit::Kit& kit)
{
    using namespace Vantrel::Game::WinAnimations;
    App::GameHost& host = kit.Host();
    Engine::Scene::Scene& scene = host.Scene();
    Engine::Rendering::Camera& camera = host.MainCamera();
    std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> animations;
    Engine::Scene::GameObject& root = scene.CreateObject("WinAnimations");
    const std::pair<const char*, WinPath> figures[] = {{"Heart", WinFigures::Heart()},
                                                       {"Spades", WinFigures::Spades()},
                                                       {"Crown", WinFigures::Crown()},
                                                       {"Star", WinFigures::Star()}};
    // Types are handed out by counting up from Heart, so the rows of the table must stand in the
    // same order as the enumerators, and those must have consecutive values. A row inserted in the
    // middle shifts the type of every row after it.
    WinAnimationType type = WinAnimationType::Heart;
    for (const auto& [name, path] : figures)
    {
        Engine::Scene::GameObject& object = scene.CreateObject(name, &root.GetTransform());
        animations.push_back(&object.AddComponent<FillShapeExplodeWinAnimation>(path, type));
        object.SetActive(false);
        type = static_cast<WinAnimationType>(static_cast<int>(type) + 1);
    }

    // The classic flight: its trail is shown by a raw image over the table, below the screens.
    Engine::Scene::GameObject& canvasObject = scene.CreateObject("WinTrail", &root.GetTransform());
    // The canvas object is created directly in the scene, so it lacks the rectangle that Kit
    // objects get; the filled children below need one to stretch in.
    UiKit::Kit::Rect(canvasObject);
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetCamera(&camera);
    canvas.SetSortingLayerId(SortingLayerIdOf(TableLayers::CardsAnimationSorting));
    Engine::Scene::GameObject& classicObject = kit.Fill("Classic", canvasObject);
    Engine::Scene::GameObject& trail = kit.Fill("Trail", classicObject);
    auto& image = trail.AddComponent<Engine::UI::RawImage>();
    // The trail covers the whole canvas, so it must not take the pointer.
    image.SetRaycastTarget(false);
    trail.SetActive(false);
    Engine::Scene::GameObject& cameraObject =
        scene.CreateObject("OverlayCamera", &classicObject.GetTransform());
    // Takes the main camera's orthographic size as it is now, so the flying cards are drawn at the
    // same scale as the table.
    auto& overlay =
        cameraObject.AddComponent<Engine::Rendering::Camera>(host.Screen(), camera.OrthographicSize());
    overlay.SetCullingMask(Engine::Scene::LayerMask::Only(TableLayers::CardsAnimation));
    overlay.SetBackgroundColor(Engine::Rendering::Color::Clear());
    // The image and the overlay camera are passed by reference and so are built first; the
    // animation takes ownership of the trail material.
    animations.push_back(&classicObject.AddComponent<ClassicWinAnimation>(
        ClassicWinAnimation::Settings{.FullDuration = ClassicFullDuration,
                                      .SkippableDuration = ClassicSkippableDuration,
                                      .Type = WinAnimationType::Star,
                                      .Path = WinFigures::ClassicFlight()},
        image, overlay, std::make_unique<TrailMaterial>(), host.Renderer()));
    // Also switches off the trail and the overlay camera below it, so the second camera draws
    // nothing until the animation's object is activated.
    classicObject.SetActive(false);

    // The cards that fly in the classic animation are drawn by its overlay camera alone.
    camera.SetCullingMask(Vantrel::Game::Extensions::LayerMaskExtensions::Remove(
        camera.CullingMask(), TableLayers::CardsAnimation));
    return animations;
}
} // namespace App::Scene
