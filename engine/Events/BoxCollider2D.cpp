/*
 * Computes a collider's world box and depth from its object's transform on every call, with
 * nothing cached.
 */
#include "engine/Events/BoxCollider2D.h"

#include "engine/Scene/GameObject.h"

#include <cmath>

namespace Engine::Events
{
Math::Rect BoxCollider2D::WorldBounds() const
{
    const Scene::Transform& transform = GetTransform();
    const Math::Vector3 scale = transform.LossyScale();
    const Math::Vector3 position = transform.Position();
    // abs keeps the size positive under a negative scale, while the offset keeps its sign: size 2,
    // offset 0.5, scale -2 at x 10 gives width 4, centre 9, left edge 7.
    const float width = std::abs(_size.x * scale.x);
    const float height = std::abs(_size.y * scale.y);
    const float centreX = position.x + _offset.x * scale.x;
    const float centreY = position.y + _offset.y * scale.y;
    return {centreX - width * 0.5f, centreY - height * 0.5f, width, height};
}

float BoxCollider2D::WorldZ() const
{
    return GetTransform().Position().z;
}
} // namespace Engine::Events
