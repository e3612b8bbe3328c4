#pragma once

#include "engine/Events/Event.h"

// The pointer input of a pile object: a click on its collider, a drag released over it, and the
// pointer entering (true) or leaving (false) it. While cards are dragged the card layer is out of
// the raycaster's mask, so the piles under the dragged stack receive the hover and the drop.

namespace Vantrel::Game::Piles
{
class IPileInput
{
  public:
    virtual ~IPileInput() = default;

    virtual Engine::Events::Event<>& TapEvent() = 0;
    virtual Engine::Events::Event<>& DropEvent() = 0;
    virtual Engine::Events::Event<bool>& HoverEvent() = 0;
};
} // namespace Vantrel::Game::Piles
