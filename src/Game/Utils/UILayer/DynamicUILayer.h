#pragma once

#include "Game/Utils/UILayer/SortingOrder.h"
#include "engine/Scene/Component.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Draws its object at a sorting layer and order of its own, above the rest of its canvas: while
// enabled it gives the object a canvas that overrides sorting, lifts the particle systems below it
// (DynamicUILayerParticleSystem, added where missing) and, when the layer asks for one, a UI
// raycaster with the layer's blocking mask, registered with UILayerUtility's event system. Disabled
// (the object deactivated, or the component destroyed) it takes all of that back, so a popup that
// is hidden loses its canvas until it is shown again, when the same layer applies anew.
//
// Layers stack on one object: the newest applied one decides the order, and removing one puts the
// next newest in force. What the stack added (a canvas, a raycaster) is removed when the last layer
// goes; a canvas or raycaster the object had before gets its earlier settings back. A component
// without a layer (placed by hand) disables itself and changes nothing.
//
// Main thread only. The object must sit below a root canvas (its camera draws the layer).

namespace Engine::UI
{
class Canvas;
class GraphicRaycaster;
} // namespace Engine::UI

namespace Vantrel::Game::Utils::UILayer
{
class DynamicUILayerParticleSystem;

class DynamicUILayer final : public Engine::Scene::Component
{
  public:
    DynamicUILayer();
    ~DynamicUILayer() override;

    // Adds a new layer component to the object and enables it with `layer`: at once when the
    // object is active, else when it becomes active.
    static DynamicUILayer& Create(Engine::Scene::GameObject& target, SortingOrder layer);

    const std::optional<SortingOrder>& Layer() const noexcept { return _layer; }
    // The canvas and raycaster in use while the layer applies; null otherwise.
    Engine::UI::Canvas* Canvas() const noexcept { return _canvas; }
    Engine::UI::GraphicRaycaster* Raycaster() const noexcept { return _raycaster; }
    bool IsApplied() const noexcept { return _appliedSequence != 0; }

    // Turns the layer off now and destroys the component at the end of the frame; again: nothing.
    void Release();
    // Lets a handle tell whether the component still exists.
    std::weak_ptr<void> AliveToken() const { return _alive; }

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    // What the object had before the first layer of its stack applied; kept by the oldest applied
    // layer and handed to the next oldest when that one goes.
    struct Original
    {
        bool AddedCanvas = false;
        bool CanvasOverride = false;
        int CanvasLayer = 0;
        int CanvasOrder = 0;
        bool AddedRaycaster = false;
        std::optional<Engine::Scene::LayerMask> RaycasterMask;
        Lifetime::Subscription Registration;
    };

    void Apply();
    void Enforce(Original& original);
    void Restore(Original& original);
    std::vector<DynamicUILayer*> OthersApplied() const;

    std::optional<SortingOrder> _layer;
    Engine::UI::Canvas* _canvas = nullptr;
    Engine::UI::GraphicRaycaster* _raycaster = nullptr;
    std::vector<DynamicUILayerParticleSystem*> _particleSystems;
    std::optional<Original> _original;
    std::uint64_t _appliedSequence = 0;
    std::shared_ptr<int> _alive;
};
} // namespace Vantrel::Game::Utils::UILayer
