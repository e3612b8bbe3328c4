#pragma once

// Lets the player drag a card of the example table with the pointer, through the event system's
// drag events: the card lifts above the others (its sorting group's order and its collider's depth)
// while it follows the pointer, keeping the point where it was grabbed under the pointer, and
// settles back to its own order where it is dropped. The camera must outlive the component.

#include "engine/Events/PointerHandlers.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace Engine::Rendering
{
class Camera;
}

namespace Examples
{
class CardDrag : public Engine::Scene::Component,
                 public Engine::Events::IBeginDragHandler,
                 public Engine::Events::IDragHandler,
                 public Engine::Events::IEndDragHandler
{
  public:
    static constexpr int LiftedOrder = 500;

    explicit CardDrag(const Engine::Rendering::Camera& camera) : _camera(&camera) {}

    bool IsDragged() const noexcept { return _dragged; }

    void OnBeginDrag(const Engine::Events::PointerEventData& data) override;
    void OnDrag(const Engine::Events::PointerEventData& data) override;
    void OnEndDrag(const Engine::Events::PointerEventData& data) override;

  private:
    Engine::Math::Vector2 ToWorld(Engine::Math::Vector2 screen) const;

    const Engine::Rendering::Camera* _camera;
    Engine::Math::Vector2 _grab{};
    int _restingOrder = 0;
    float _restingZ = 0.0f;
    bool _dragged = false;
};
} // namespace Examples
