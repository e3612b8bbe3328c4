#pragma once

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

// An axis-aligned box that the 2D physics raycaster can hit: Size and Offset in the object's local
// units, scaled by the object's world scale (rotation is ignored: cards only turn about y, which
// mirrors them but keeps their box). A disabled collider is not hit.

namespace Engine::Events
{
class BoxCollider2D : public Scene::Component
{
  public:
    explicit BoxCollider2D(Math::Vector2 size = {1.0f, 1.0f}, Math::Vector2 offset = {}) noexcept
        : _size(size), _offset(offset)
    {
    }

    Math::Vector2 Size() const noexcept { return _size; }
    void SetSize(Math::Vector2 size) noexcept { _size = size; }
    Math::Vector2 Offset() const noexcept { return _offset; }
    void SetOffset(Math::Vector2 offset) noexcept { _offset = offset; }

    Math::Rect WorldBounds() const;
    float WorldZ() const;

  private:
    Math::Vector2 _size;
    Math::Vector2 _offset;
};
} // namespace Engine::Events
