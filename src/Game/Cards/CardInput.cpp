/*
 * Turns the event system's pointer callbacks into tap and drag events for one card. Screen
 * positions pass through ToWorld, and the offset taken in OnBeginDrag is subtracted from each drag
 * report, so listeners receive the position the card should have rather than the pointer's.
 * Whether the card reacts at all is held by its collider, not by a flag here.
 */
#include "Game/Cards/CardInput.h"

#include "Extensions/Disposable.h"
#include "Extensions/EngineEventExtensions.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/GameObject.h"

#include <stdexcept>

namespace Vantrel::Game::Cards
{
void CardInput::Construct(std::shared_ptr<Engine::Rendering::Camera> camera)
{
    _camera = std::move(camera);
}

// Looked up on each call, so SetIsEnabled and IsEnabled throw as well when the object has no
// collider.
Engine::Events::BoxCollider2D& CardInput::Collider() const
{
    auto* collider = GetGameObject().GetComponent<Engine::Events::BoxCollider2D>();
    if (collider == nullptr)
    {
        throw std::logic_error("A card's input needs a BoxCollider2D on the same object");
    }
    return *collider;
}

bool CardInput::IsEnabled() const
{
    return Collider().IsEnabled();
}

void CardInput::SetIsEnabled(bool isEnabled)
{
    Collider().SetEnabled(isEnabled);
}

// One callback serves the three drag events, told apart by the DragState it receives.
std::unique_ptr<Lifetime::IDisposable> CardInput::ListenDrag(DragAction onDragAction)
{
    using ::Extensions::EngineEventExtensions::Subscribe;
    _dragBindings.Add(Subscribe(_startDragEvent, [onDragAction](Engine::Math::Vector2 position)
                                { onDragAction(DragState::Start, position); }));
    _dragBindings.Add(Subscribe(_dragEvent, [onDragAction](Engine::Math::Vector2 position)
                                { onDragAction(DragState::Update, position); }));
    _dragBindings.Add(Subscribe(_endDragEvent, [onDragAction](Engine::Math::Vector2 position)
                                { onDragAction(DragState::Finish, position); }));
    return ::Extensions::Disposable::Create(
        [self = std::weak_ptr<CardInput*>(_self)]
        {
            if (const auto input = self.lock())
            {
                (*input)->_dragBindings.Clear();
            }
        });
}

Engine::Math::Vector2 CardInput::ToWorld(Engine::Math::Vector2 screen) const
{
    if (!_camera)
    {
        throw std::logic_error("A card's input has no camera: it was never injected");
    }
    return _camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
}

void CardInput::OnPointerClick(const Engine::Events::PointerEventData&)
{
    // A click that arrives during a drag is not a tap. This relies on the click coming before
    // OnEndDrag, which clears the flag.
    if (!_isDragging)
    {
        _tapEvent.Invoke();
    }
}

void CardInput::OnBeginDrag(const Engine::Events::PointerEventData& data)
{
    _isDragging = true;
    _startDragPosition = data.Position;
    const Engine::Math::Vector2 world = ToWorld(data.Position);
    // With the pointer at world (3, 2) and the card at (2.5, 1) the offset is (0.5, 1), so the
    // start report is the card's own position, (2.5, 1). Dragging to (4, 2) then reports (3.5, 1),
    // and the card does not jump to the pointer.
    _dragOffset = world - GetTransform().Position().XY();
    _startDragEvent.Invoke(world - _dragOffset);
}

void CardInput::OnDrag(const Engine::Events::PointerEventData& data)
{
    _dragEvent.Invoke(ToWorld(data.Position) - _dragOffset);
}

void CardInput::OnEndDrag(const Engine::Events::PointerEventData& data)
{
    // Cleared before the event, so listeners to the finish already see IsDragging as false.
    _isDragging = false;
    _endDragEvent.Invoke(ToWorld(data.Position) - _dragOffset);
}

void CardInput::OnDestruction()
{
    ComponentBase::OnDestruction();
    _dragBindings.Clear();
    // Tap listeners subscribe directly on the event and are not in _dragBindings, so clearing the
    // bindings does not reach them.
    _tapEvent.RemoveAllListeners();
    _startDragEvent.RemoveAllListeners();
    _dragEvent.RemoveAllListeners();
    _endDragEvent.RemoveAllListeners();
}
} // namespace Vantrel::Game::Cards
