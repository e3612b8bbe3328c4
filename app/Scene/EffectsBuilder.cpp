/*
 * Builds the score popups and the landing bursts. BuildEffectParents makes one parent for each
 * kind, and the two factories return functions that create a complete effect under the parent they
 * were given. Each function builds the children first, then the animator, and last the view that
 * refers to them. The kit leads to the host, whose scene, camera and animation driver the effects
 * use, so the host must outlive them.
 */
#include "app/Scene/EffectsBuilder.h"

#include "Game/VFX/Foundation/FoundationEffectView.h"
#include "Game/VFX/Score/ScoreEffectView.h"
#include "app/GameHost.h"
#include "app/Scene/TableLayers.h"
#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Rendering/ParticleBurstRenderer.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <array>
#include <vector>

namespace App::Scene
{
namespace
{
using Vantrel::Game::VFX::Foundation::FoundationEffectView;
using Vantrel::Modules::Match::Model::CardSuit;

constexpr Engine::Math::Vector2 PopupSize{2.4f, 0.8f};
constexpr float PopupFontSize = 0.52f;
constexpr Engine::Rendering::Color PopupInk{1.0f, 0.9f, 0.36f, 1.0f};

// One emitter's burst: a few sparks flying out at once, gone before the burst's state ends.
constexpr Engine::Particles::ParticleEmitterSettings SparkBurst{.Duration = 0.6f,
                                                                .Loop = false,
                                                                .StartLifetime = 0.6f,
                                                                .RateOverTime = 0.0f,
                                                                .Burst = 7,
                                                                .PlayOnAwake = true};
// A spark that keeps this speed for its lifetime of 0.6 seconds travels 1.3 x 0.6 = 0.78 units
// from its emitter.
constexpr float SparkSpeed = 1.3f;
constexpr float SparkSize = 0.22f;

// Returns a new list on each call, so every burst view is given its own set. The entries pair a
// suit with the colour its sparks take.
std::vector<FoundationEffectView::SuitMaterial> SuitMaterials()
{
    return {
        {CardSuit::Diamonds, {.Name = "Diamonds", .Texture = "", .Red = 1.0f, .Green = 0.62f, .Blue = 0.22f}},
        {CardSuit::Hearts, {.Name = "Hearts", .Texture = "", .Red = 1.0f, .Green = 0.3f, .Blue = 0.38f}},
        {CardSuit::Spades, {.Name = "Spades", .Texture = "", .Red = 0.55f, .Green = 0.75f, .Blue = 1.0f}},
        {CardSuit::Clubs, {.Name = "Clubs", .Texture = "", .Red = 0.5f, .Green = 1.0f, .Blue = 0.6f}},
    };
}
} // namespace

EffectParents BuildEffectParents(const UiKit::Kit& kit)
{
    Engine::Scene::Scene& scene = kit.Host().Scene();
    Engine::Scene::GameObject& canvasObject = scene.CreateObject("ScorePopups");
    UiKit::Kit::Rect(canvasObject);
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    // The main camera exists only until the host's Shutdown, which also destroys this canvas with
    // the other scene objects.
    canvas.SetCamera(&kit.Host().MainCamera());
    canvas.SetSortingLayerId(SortingLayerIdOf(TableLayers::EffectsSorting));
    // A plain parent: the popups keep the world positions they are given.
    Engine::Scene::GameObject& popups = scene.CreateObject("Popups", &canvasObject.GetTransform());
    // A root object of its own, outside the canvas: the bursts use particle renderers that are
    // given their sorting layer one by one.
    Engine::Scene::GameObject& bursts = scene.CreateObject("LandingBursts");
    return {&popups.GetTransform(), &bursts.GetTransform()};
}

std::function<Vantrel::Game::VFX::Score::ScoreEffectView&()> ScorePopupFactory(
    const UiKit::Kit& kit, Engine::Scene::Transform& parent)
{
    // Nothing is created until the returned function is called. The kit is copied into it but the
    // parent is held by reference, so the parent must live as long as the function may be called.
    return [kit, &parent]() -> Vantrel::Game::VFX::Score::ScoreEffectView&
    {
        Engine::Scene::Scene& scene = kit.Host().Scene();
        // Covers the popup from its first object to its view.
        Engine::Scene::Scene::CallbackBatch batch(scene);
        Engine::Scene::GameObject& popup = scene.CreateObject("ScorePopup", &parent);
        UiKit::Kit::Rect(popup).SetSizeDelta(PopupSize);
        Engine::Scene::GameObject& label = kit.Object("Label", popup, PopupSize);
        Engine::UI::Text& text = kit.Label(label, "", PopupFontSize, PopupInk);
        // Starts transparent, so a popup that is created ahead of its use shows no text.
        text.SetAlpha(0.0f);
        Engine::Animation::Animator& animator = kit.Animator(popup, "ScorePopup");
        return popup.AddComponent<Vantrel::Game::VFX::Score::ScoreEffectView>(animator, text);
    };
}

std::function<FoundationEffectView&()> LandingBurstFactory(const UiKit::Kit& kit,
                                                           Engine::Scene::Transform& parent)
{
    // Captures as the popup factory does: a copy of the kit, and a reference to a parent that must
    // stay alive.
    return [kit, &parent]() -> FoundationEffectView&
    {
        Engine::Scene::Scene& scene = kit.Host().Scene();
        Engine::Scene::Scene::CallbackBatch batch(scene);
        Engine::Scene::GameObject& burst = scene.CreateObject("LandingBurst", &parent);
        // Looked up on each call, so the table's sorting layers must be defined before the first
        // burst is made.
        const int effects = SortingLayerIdOf(TableLayers::EffectsSorting);
        std::vector<FoundationEffectView::Particle> particles;
        // Four emitters with a burst of 7 each give 4 x 7 = 28 sparks. The names matter beyond
        // this loop if the animator addresses its children by name, so keep them in step with the
        // "FoundationBurst" controller.
        for (const char* side : {"Top", "Right", "Bottom", "Left"})
        {
            Engine::Scene::GameObject& emitter = scene.CreateObject(side, &burst.GetTransform());
            // The settings ask for play on awake, yet the emitter is switched off further down,
            // while the batch is still open. Keep both inside the batch.
            emitter.AddComponent<Engine::Particles::ParticleSystem>(kit.Host().Animation(), SparkBurst);
            auto& settings = emitter.AddComponent<Engine::Particles::ParticleSystemRenderer>();
            settings.SetSortingLayerId(effects);
            auto& sparks = emitter.AddComponent<Engine::Rendering::ParticleBurstRenderer>();
            sparks.SetSprite(kit.Atlas().Get("Spark"));
            sparks.SetSpeed(SparkSpeed);
            sparks.SetStartSize(SparkSize);
            // Still until the burst's animator switches it on.
            emitter.SetActive(false);
            // The view gets each emitter's transform together with its ParticleSystemRenderer, not
            // the ParticleBurstRenderer that holds the sprite, speed and size.
            particles.push_back({&emitter.GetTransform(), &settings});
        }
        Engine::Animation::Animator& animator = kit.Animator(burst, "FoundationBurst");
        return burst.AddComponent<FoundationEffectView>(animator, SuitMaterials(), particles);
    };
}
} // namespace App::Scene
