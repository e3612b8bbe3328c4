#pragma once

#include "engine/Events/IRaycaster.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

#include <functional>

// The world raycaster: turns the screen point into a world point (the camera's conversion, given
// as a function) and hits every
// enabled BoxCollider2D on an active object whose layer is in the event mask and whose box holds the
// point. Depth is the collider's world z (nearer to a camera looking along +z is smaller); equal
// depths go to the collider that comes later in the hierarchy (depth first, in sibling order).
// The event mask may change at any time; it applies from the next raycast.

namespace Engine::Events
{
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
    ScreenToWorld _screenToWorld;
    Scene::LayerMask _eventMask = Scene::LayerMask::Everything();
};
} // namespace Engine::Events
