#pragma once

#include "engine/Events/IRaycaster.h"
#include "engine/Events/PointerEventData.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <vector>

// The pointer event system for one pointer. Once per frame (step 3) Process raycasts under the
// pointer (UI raycasters first; a UI hit blocks the world raycasters) and takes the nearest hit:
// smallest depth, then the largest order. It then sends:
//   exit / enter  to the objects left / entered, from the hit up to the first common parent,
//                 every frame (also while dragging);
//   down          on a press, to the hit's first handler up the parents;
//   begin drag    once the pointer has moved DragThreshold pixels from the press, to the pressed
//                 object's drag handler; drag follows on every frame the pointer moves;
//   drop          on release during a drag, to the drop handler under the pointer; then
//   end drag      to the object the drag began on (always after drop);
//   click         on release without a drag, when the click handler under the pointer is the one
//                 that was pressed.
// Switching the system off ends a drag in progress (end drag, no drop), sends exit to the hovered
// objects and forgets the press; switched on again it waits for the next press.
// Objects destroyed while hovered, pressed or dragged are forgotten, never called afterwards.
// A frame whose pointer stands where it stood, with no press or release and a scene whose revision
// has not moved since the last raycast, would get the same hit and send nothing: Process skips it,
// so a table at rest raycasts not at all. Changes the scene's revision does not count (a component
// switched on or off, a collider resized, a raycaster's mask, the screen resized) call
// InvalidateRaycast; otherwise they reach the hover state when the pointer next moves.

namespace Engine::Input
{
class InputState;
}

namespace Engine::Scene
{
class GameObject;
class Scene;
} // namespace Engine::Scene

namespace Engine::Events
{
class EventSystem
{
  public:
    EventSystem(Scene::Scene& scene, const Input::InputState& input);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The raycaster must outlive its registration.
    Lifetime::Subscription AddRaycaster(IRaycaster& raycaster);

    bool IsEnabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);

    // Pixels; the game scales it by screen density.
    float DragThreshold() const noexcept { return _dragThreshold; }
    void SetDragThreshold(float pixels) noexcept
    {
        _dragThreshold = pixels;
        InvalidateRaycast();
    }

    void Process();
    // The next Process raycasts even if the pointer and the scene stand still.
    void InvalidateRaycast() noexcept { _raycastValid = false; }

    // The nearest hit under a screen point as Process would choose it; Object is nullptr for none.
    RaycastHit RaycastTop(Math::Vector2 screenPosition);

    bool IsDragging() const noexcept { return _dragging; }

  private:
    void UpdateHover(Scene::GameObject* target, PointerEventData& data);
    void Press(Scene::GameObject* target, PointerEventData& data);
    void Release(Scene::GameObject* target, PointerEventData& data);
    void Forget(Scene::GameObject& object);

    Scene::Scene& _scene;
    const Input::InputState& _input;
    std::vector<IRaycaster*> _raycasters;
    std::vector<RaycastHit> _hits;
    Lifetime::Subscription _destroyedSubscription;
    bool _enabled = true;
    float _dragThreshold = 10.0f;

    std::vector<Scene::GameObject*> _hovered; // the hit and its parents
    bool _pressActive = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    Scene::GameObject* _clickTarget = nullptr;
    Scene::GameObject* _dragTarget = nullptr;
    Math::Vector2 _pressPosition{};
    Math::Vector2 _lastPosition{};

    // What the last raycast saw.
    bool _raycastValid = false;
    Math::Vector2 _raycastPosition{};
    std::uint64_t _raycastRevision = 0;
};
} // namespace Engine::Events
