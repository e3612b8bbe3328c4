/*
 * Turns the engine's pointer callbacks into the pile's own events, so that listeners need not know
 * the engine's handler interfaces. Each callback invokes its event at once and drops the pointer
 * data. The getters return references to members, so an event must not be used after its component
 * is gone.
 */
#pragma once

#include "Game/Piles/IPileInput.h"
#include "engine/Events/PointerHandlers.h"
#include "engine/Scene/Component.h"

// The pointer input of a pile object, beside its collider. When the object is destroyed, every
// listener is dropped.

namespace Vantrel::Game::Piles
{
class PileInput final : public Engine::Scene::Component,
                        public IPileInput,
                        public Engine::Events::IPointerClickHandler,
                        public Engine::Events::IDropHandler,
                        public Engine::Events::IPointerEnterHandler,
                        public Engine::Events::IPointerExitHandler
{
  public:
    Engine::Events::Event<>& TapEvent() override { return _tapEvent; }
    Engine::Events::Event<>& DropEvent() override { return _dropEvent; }
    Engine::Events::Event<bool>& HoverEvent() override { return _hoverEvent; }

    void OnPointerClick(const Engine::Events::PointerEventData&) override { _tapEvent.Invoke(); }
    void OnDrop(const Engine::Events::PointerEventData&) override { _dropEvent.Invoke(); }
    // Entering and leaving share one event, so a listener such as PileHighlight needs a single
    // subscription.
    void OnPointerEnter(const Engine::Events::PointerEventData&) override { _hoverEvent.Invoke(true); }
    void OnPointerExit(const Engine::Events::PointerEventData&) override { _hoverEvent.Invoke(false); }

  protected:
    // Releases whatever the listeners have captured already at destruction, not only when the
    // members are destroyed.
    void OnDestroyed() override
    {
        _tapEvent.RemoveAllListeners();
        _dropEvent.RemoveAllListeners();
        _hoverEvent.RemoveAllListeners();
    }

  private:
    Engine::Events::Event<> _tapEvent;
    Engine::Events::Event<> _dropEvent;
    Engine::Events::Event<bool> _hoverEvent;
};
} // namespace Vantrel::Game::Piles
