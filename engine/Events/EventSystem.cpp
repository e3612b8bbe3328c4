/*
 * Turns one pointer's position and button state into hover, press, drag, drop and click calls on
 * scene objects. Process finds the top hit, then handles hover, press, drag and release in that
 * order, so a press and release seen in the same frame can still click. Press stores the click and
 * drag targets that later frames and Release work from. A handler may switch the system off in the
 * middle of this, which clears the stored state, so the code checks that state again after calls
 * or resets it before them.
 */
#include "engine/Events/EventSystem.h"

#include "engine/Events/PointerHandlers.h"
#include "engine/Input/InputState.h"
#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine::Events
{
namespace
{
using Scene::GameObject;

// Calls `send` for every enabled component of the object that implements THandler; true when any.
template <typename THandler, typename F> bool SendTo(GameObject& object, F&& send)
{
    bool any = false;
    for (Scene::Component* component : object.Components())
    {
        if (auto* handler = dynamic_cast<THandler*>(component);
            handler != nullptr && component->IsActiveAndEnabled())
        {
            any = true;
            send(*handler);
        }
    }
    return any;
}

// Returns the nearest object, starting with the given one, that has an enabled THandler component.
// A null start gives nullptr, so callers can pass an empty hit straight in.
template <typename THandler> GameObject* FindHandlerObject(GameObject* object)
{
    for (GameObject* current = object; current != nullptr;)
    {
        for (Scene::Component* component : current->Components())
        {
            if (dynamic_cast<THandler*>(component) != nullptr && component->IsActiveAndEnabled())
            {
                return current;
            }
        }
        Scene::Transform* parent = current->GetTransform().Parent();
        current = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

std::vector<GameObject*> PathToRoot(GameObject* object)
{
    std::vector<GameObject*> path;
    for (GameObject* current = object; current != nullptr;)
    {
        path.push_back(current);
        Scene::Transform* parent = current->GetTransform().Parent();
        current = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return path;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}
} // namespace

EventSystem::EventSystem(Scene::Scene& scene, const Input::InputState& input) : _scene(scene), _input(input)
{
    // Hover and press state hold raw pointers, so a destroyed object has to be removed from them
    // at once.
    _destroyedSubscription = _scene.SubscribeDestroyed([this](GameObject& object) { Forget(object); });
}

Lifetime::Subscription EventSystem::AddRaycaster(IRaycaster& raycaster)
{
    _raycasters.push_back(&raycaster);
    InvalidateRaycast();
    return Lifetime::Subscription(
        [this, pointer = &raycaster]
        {
            std::erase(_raycasters, pointer);
            InvalidateRaycast();
        });
}

RaycastHit EventSystem::RaycastTop(Math::Vector2 screenPosition)
{
    for (const bool ui : {true, false})
    {
        _hits.clear();
        for (IRaycaster* raycaster : _raycasters)
        {
            if (raycaster->IsUi() == ui)
            {
                raycaster->Raycast(screenPosition, _hits);
            }
        }
        if (!_hits.empty())
        {
            // With hits of (depth 1, order 3), (depth 1, order 7) and (depth 2, order 9), the
            // second wins. On a full tie min_element keeps the first, which comes from the
            // raycaster registered earlier.
            return *std::min_element(_hits.begin(), _hits.end(),
                                     [](const RaycastHit& a, const RaycastHit& b) {
                                         return a.Depth < b.Depth ||
                                                (a.Depth == b.Depth && a.Order > b.Order);
                                     });
        }
    }
    return {};
}

void EventSystem::Process()
{
    if (!_enabled)
    {
        return;
    }
    const Math::Vector2 position = _input.PointerPosition();
    // A press or release must get through even when the pointer and scene are at rest, or clicks
    // without movement would be lost.
    const bool pressChanged = _input.GetMouseButtonDown(0) || _input.GetMouseButtonUp(0);
    if (_raycastValid && !pressChanged && position == _raycastPosition &&
        _scene.Revision() == _raycastRevision)
    {
        return;
    }
    // The revision before any handler runs: what they move is raycast again next frame.
    _raycastValid = true;
    _raycastPosition = position;
    _raycastRevision = _scene.Revision();
    const RaycastHit hit = RaycastTop(position);
    PointerEventData data;
    data.Position = position;
    // Skipped frames leave _lastPosition alone, which is harmless to the delta because the pointer
    // did not move in them.
    data.Delta = position - _lastPosition;
    data.PressPosition = _pressPosition;
    data.WorldPosition = hit.WorldPosition;
    data.CurrentTarget = hit.Object;

    UpdateHover(hit.Object, data);
    if (_input.GetMouseButtonDown(0))
    {
        Press(hit.Object, data);
    }
    // Without a drag handler under the press no drag starts, so the press stays eligible for a
    // click however far the pointer travels.
    if (_pressActive && _dragTarget != nullptr)
    {
        // Measured from the press point, not from the last frame: with a threshold of 10, a press
        // at (100, 100) and the pointer at (106, 108) are exactly 10 apart and start the drag.
        if (!_dragging && (position - _pressPosition).Length() >= _dragThreshold)
        {
            _dragging = true;
            // Stays false until the next press, so moving back to the start does not bring the
            // click back.
            _eligibleForClick = false;
            data.Dragging = true;
            if (GameObject* begin = FindHandlerObject<IBeginDragHandler>(_dragTarget))
            {
                SendTo<IBeginDragHandler>(*begin, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            }
        }
        // Tested again because OnBeginDrag may have switched the system off, which clears both.
        // The frame that begins a drag also sends its first OnDrag.
        if (_dragging && _dragTarget != nullptr && data.Delta != Math::Vector2{})
        {
            data.Dragging = true;
            SendTo<IDragHandler>(*_dragTarget, [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }
    // A release whose press was forgotten, for instance by switching the system off, is ignored.
    if (_input.GetMouseButtonUp(0) && _pressActive)
    {
        Release(hit.Object, data);
    }
    _lastPosition = position;
}

void EventSystem::UpdateHover(GameObject* target, PointerEventData& data)
{
    std::vector<GameObject*> path = PathToRoot(target);
    // Exit what is no longer under the pointer, nearest first; then enter what is new.
    const std::vector<GameObject*> old = _hovered;
    // Stored before any handler runs, so that a nested SetEnabled(false) can empty it; the test on
    // _hovered below then holds back the remaining enters. Moving from card A to card B under one
    // table exits A and enters B, and the table gets neither call.
    _hovered = path;
    for (GameObject* object : old)
    {
        if (!Contains(path, object))
        {
            SendTo<IPointerExitHandler>(*object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (GameObject* object : path)
    {
        if (!Contains(old, object) && Contains(_hovered, object))
        {
            SendTo<IPointerEnterHandler>(*object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::Press(GameObject* target, PointerEventData& data)
{
    _pressActive = true;
    _dragging = false;
    _eligibleForClick = true;
    _pressPosition = data.Position;
    data.PressPosition = data.Position;
    // Both targets are fixed before OnPointerDown runs, so a handler that switches the system off
    // clears them for good.
    _clickTarget = FindHandlerObject<IPointerClickHandler>(target);
    _dragTarget = FindHandlerObject<IDragHandler>(target);
    if (GameObject* down = FindHandlerObject<IPointerDownHandler>(target))
    {
        SendTo<IPointerDownHandler>(*down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void EventSystem::Release(GameObject* target, PointerEventData& data)
{
    // The press state is copied and cleared before any handler runs, so a handler that calls
    // SetEnabled(false) does not cause a second end drag.
    const bool wasDragging = _dragging;
    GameObject* dragTarget = _dragTarget;
    GameObject* clickTarget = _clickTarget;
    const bool eligibleForClick = _eligibleForClick;
    _pressActive = false;
    _dragging = false;
    _dragTarget = nullptr;
    _clickTarget = nullptr;

    if (wasDragging)
    {
        data.Dragging = true;
        if (GameObject* drop = FindHandlerObject<IDropHandler>(target))
        {
            SendTo<IDropHandler>(*drop, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        // The drop handler may have destroyed it; destruction waits for the end of the frame, so the
        // pointer is still valid here.
        if (dragTarget != nullptr && !dragTarget->IsDestroyRequested())
        {
            SendTo<IEndDragHandler>(*dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
    else if (eligibleForClick && clickTarget != nullptr &&
             FindHandlerObject<IPointerClickHandler>(target) == clickTarget)
    {
        // Handler objects are compared, not hit objects: pressing one child of a button and
        // releasing over another still clicks the button.
        SendTo<IPointerClickHandler>(*clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
}

void EventSystem::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
    {
        return;
    }
    _enabled = enabled;
    InvalidateRaycast();
    if (enabled)
    {
        // Keeps the movement made while switched off out of the next Delta.
        _lastPosition = _input.PointerPosition();
        return;
    }
    PointerEventData data;
    data.Position = _input.PointerPosition();
    data.PressPosition = _pressPosition;
    // The event data here has no hit and a zero Delta. Unlike in Release, IsDragging still returns
    // true during this OnEndDrag.
    if (_dragging && _dragTarget != nullptr)
    {
        data.Dragging = true;
        SendTo<IEndDragHandler>(*_dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    _pressActive = false;
    _dragging = false;
    _dragTarget = nullptr;
    _clickTarget = nullptr;
    // A null target gives an empty path, so every hovered object gets an exit and none an enter.
    UpdateHover(nullptr, data);
}

void EventSystem::Forget(GameObject& object)
{
    std::erase(_hovered, &object);
    if (_dragTarget == &object)
    {
        _dragTarget = nullptr;
        // _eligibleForClick is already false once a drag has begun, so the coming release sends no
        // drop, end drag or click.
        _dragging = false;
    }
    if (_clickTarget == &object)
    {
        _clickTarget = nullptr;
    }
}
} // namespace Engine::Events
