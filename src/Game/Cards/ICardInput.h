#pragma once

#include "Game/Cards/DragState.h"
#include "engine/Events/Event.h"
#include "engine/Math/Vector2.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>

// The pointer input of one card: taps, and drags reported in world coordinates with the grab point
// kept under the pointer (the positions are the pointer's world position minus the offset at which
// the card was grabbed). A disabled card receives no pointer events at all.

namespace Vantrel::Game::Cards
{
class ICardInput
{
  public:
    using DragAction = std::function<void(DragState state, Engine::Math::Vector2 position)>;

    virtual ~ICardInput() = default;

    // Raised on a click of the card, never while it is being dragged.
    virtual Engine::Events::Event<>& TapEvent() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;
    // Reports every drag of the card until the returned handle is disposed. Disposing it ends every
    // drag subscription of this card, those of other listeners included.
    virtual std::unique_ptr<Lifetime::IDisposable> ListenDrag(DragAction onDragAction) = 0;
};
} // namespace Vantrel::Game::Cards
