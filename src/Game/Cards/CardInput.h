#pragma once

#include "Extensions/DisposableCollection.h"
#include "Game/Cards/ICardInput.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "engine/Events/PointerHandlers.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The pointer input of a card, on the card's root beside its 2D collider: clicks become taps, the
// event system's drags become drag reports in world units. The grab offset is taken when the drag
// begins, so the card keeps the point where it was grabbed under the pointer. When the card is
// destroyed, every listener is dropped; a ListenDrag handle disposed after that does nothing.

namespace Engine::Events
{
class BoxCollider2D;
}
namespace Engine::Rendering
{
class Camera;
}

namespace Vantrel::Game::Cards
{
class CardInput final : public Modules::ViewModule::ComponentBase,
                        public ICardInput,
                        public Engine::Events::IPointerClickHandler,
                        public Engine::Events::IBeginDragHandler,
                        public Engine::Events::IDragHandler,
                        public Engine::Events::IEndDragHandler
{
  public:
    using InjectMethod = Di::Inject<Engine::Rendering::Camera>;
    // The camera that turns screen points into world points; it must outlive the card.
    void Construct(std::shared_ptr<Engine::Rendering::Camera> camera);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Engine::Events::Event<>& TapEvent() override { return _tapEvent; }
    bool IsEnabled() const override;
    void SetIsEnabled(bool isEnabled) override;
    std::unique_ptr<Lifetime::IDisposable> ListenDrag(DragAction onDragAction) override;

    bool IsDragging() const noexcept { return _isDragging; }

    void OnPointerClick(const Engine::Events::PointerEventData& data) override;
    void OnBeginDrag(const Engine::Events::PointerEventData& data) override;
    void OnDrag(const Engine::Events::PointerEventData& data) override;
    void OnEndDrag(const Engine::Events::PointerEventData& data) override;

  protected:
    void OnDestruction() override;

  private:
    Engine::Events::BoxCollider2D& Collider() const;
    Engine::Math::Vector2 ToWorld(Engine::Math::Vector2 screen) const;

    std::shared_ptr<Engine::Rendering::Camera> _camera;
    Engine::Events::Event<> _tapEvent;
    Engine::Math::Vector2 _dragOffset{};
    Engine::Math::Vector2 _startDragPosition{};
    Engine::Events::Event<Engine::Math::Vector2> _dragEvent;
    Engine::Events::Event<Engine::Math::Vector2> _endDragEvent;
    Engine::Events::Event<Engine::Math::Vector2> _startDragEvent;
    ::Extensions::DisposableCollection _dragBindings;
    // Lets a ListenDrag handle that outlives the card do nothing.
    std::shared_ptr<CardInput*> _self = std::make_shared<CardInput*>(this);
    bool _isDragging = false;
};
} // namespace Vantrel::Game::Cards
