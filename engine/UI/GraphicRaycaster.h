#pragma once

// Finds the UI graphics of its canvas under a screen point (pixels from the bottom-left, y up),
// topmost first by the same order they are drawn in. Only active graphics that are raycast targets
// count. Register it with the event system (EventSystem::AddRaycaster) to take part in its UI
// pass. A blocking mask names physics layers whose colliders, when one lies under the point, hide
// the canvas from the pointer; the physics check is a hook the event system provides.

#include "engine/Events/IRaycaster.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

#include <functional>
#include <vector>

namespace Engine::Rendering
{
class SortingLayers;
}

namespace Engine::UI
{
class Graphic;

class GraphicRaycaster : public Scene::Component, public Events::IRaycaster
{
  public:
    // Answers whether a collider on one of the mask's layers lies under the world point.
    using BlockingQuery = std::function<bool(Math::Vector2 world, Scene::LayerMask mask)>;

    // The layers must outlive the raycaster.
    explicit GraphicRaycaster(const Rendering::SortingLayers& layers) : _layers(&layers) {}

    Scene::LayerMask BlockingMask() const noexcept { return _blockingMask; }
    void SetBlockingMask(Scene::LayerMask mask) noexcept { _blockingMask = mask; }
    void SetBlockingQuery(BlockingQuery query) { _blockingQuery = std::move(query); }

    // Topmost first.
    std::vector<Graphic*> RaycastGraphics(Math::Vector2 screenPoint) const;

    // For the event system: every graphic hit at depth 0, ordered by when it is drawn (the later
    // the higher), so the topmost one wins.
    bool IsUi() const override { return true; }
    void Raycast(Math::Vector2 screenPosition, std::vector<Events::RaycastHit>& hits) override;

  private:
    const Rendering::SortingLayers* _layers;
    Scene::LayerMask _blockingMask{};
    BlockingQuery _blockingQuery;
};
} // namespace Engine::UI
