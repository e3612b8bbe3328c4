#pragma once

#include "engine/Events/IRaycaster.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

#include <cstdint>
#include <functional>
#include <vector>

// The world raycaster: turns the screen point into a world point (the camera's conversion, given
// as a function) and hits every
// enabled BoxCollider2D on an active object whose layer is in the event mask and whose box holds the
// point. Depth is the collider's world z (nearer to a camera looking along +z is smaller); equal
// depths go to the collider that comes later in the hierarchy (depth first, in sibling order).
// The event mask may change at any time; it applies from the next raycast. The colliders it may
// hit are found by walking the scene only when the scene's structure changed (objects, active
// flags, components switched, layers); a raycast in between tests just their boxes, so a drag
// that raycasts every frame does not walk every card's parts.

namespace Engine::Events
{
class BoxCollider2D;

class Physics2DRaycaster : public Scene::Component, public IRaycaster
{
  public:
    using ScreenToWorld = std::function<Math::Vector2(Math::Vector2 screen)>;

    explicit Physics2DRaycaster(ScreenToWorld screenToWorld) : _screenToWorld(std::move(screenToWorld)) {}

    Scene::LayerMask EventMask() const noexcept { return _eventMask; }
    void SetEventMask(Scene::LayerMask mask) noexcept { _eventMask = mask; }

    bool IsUi() const override { return false; }
    void Raycast(Math::Vector2 screenPosition, std::vector<RaycastHit>& hits) override;

  private:
    struct Candidate
    {
        Scene::GameObject* Object = nullptr;
        BoxCollider2D* Collider = nullptr;
    };

    void Gather();

    ScreenToWorld _screenToWorld;
    Scene::LayerMask _eventMask = Scene::LayerMask::Everything();
    // Depth first, in sibling order; valid for _gatheredStructure and _gatheredMask.
    std::vector<Candidate> _candidates;
    std::uint64_t _gatheredStructure = 0;
    Scene::LayerMask _gatheredMask = Scene::LayerMask::Everything();
    bool _gathered = false;
};
} // namespace Engine::Events
