/*
 * Computes a rectangle's size and pivot position from its parent's rectangle and passes the result
 * down the tree. Every setter stores its values and then calls Layout, which writes the size and
 * the transform's local position. LocalRect is derived from that computed size, so a parent has to
 * be laid out before its children.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <cmath>

namespace Engine::UI
{
void RectTransform::SetAnchors(Math::Vector2 min, Math::Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Layout();
}

void RectTransform::SetPivot(Math::Vector2 pivot)
{
    _pivot = pivot;
    Layout();
}

void RectTransform::SetAnchoredPosition(Math::Vector2 position)
{
    _anchoredPosition = position;
    Layout();
}

void RectTransform::SetSizeDelta(Math::Vector2 size)
{
    _sizeDelta = size;
    Layout();
}

void RectTransform::Stretch()
{
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _anchoredPosition = {};
    _sizeDelta = {};
    Layout();
}

void RectTransform::SetRootSize(Math::Vector2 size)
{
    // No method here clears this flag, so from now on Layout ignores any parent rectangle and
    // takes the size delta as the full size.
    _isRoot = true;
    _sizeDelta = size;
    Layout();
}

Math::Rect RectTransform::LocalRect() const noexcept
{
    return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

bool RectTransform::ContainsWorldPoint(Math::Vector2 world) const
{
    const Rendering::Affine2 toWorld = Rendering::Renderer::WorldAffine(GetTransform());
    // Scaled down to nothing (a hidden button), the rectangle covers no point.
    if (std::fabs(toWorld.Determinant()) < 1e-12f)
        return false;
    // The inverse divides by the determinant, so the check for a collapsed transform has to come
    // first.
    const Rendering::Affine2 toLocal = toWorld.Inverse();
    const Rendering::Point2 local = toLocal.Apply({world.x, world.y});
    return LocalRect().Contains({local.X, local.Y});
}

void RectTransform::Layout()
{
    Scene::Transform& transform = GetTransform();
    const Scene::Transform* parent = transform.Parent();
    const RectTransform* parentRect =
        parent != nullptr && !_isRoot ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    Math::Vector2 size = _sizeDelta;
    if (parentRect != nullptr)
    {
        const Math::Rect area = parentRect->LocalRect();
        // Example on one axis: parent area from -4 with width 8, anchors 0.25 and 0.75, pivot 0.5,
        // size delta -1. The span is 4 and the size 3; the reference is 0.5, so with no offset the
        // pivot lands at -4 + 8 * 0.5 = 0.
        const Math::Vector2 span{(_anchorMax.x - _anchorMin.x) * area.width,
                                 (_anchorMax.y - _anchorMin.y) * area.height};
        size = span + _sizeDelta;
        const float referenceX = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
        const float referenceY = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
        const Math::Vector3 old = transform.LocalPosition();
        const Math::Vector3 position{area.x + area.width * referenceX + _anchoredPosition.x,
                                     area.y + area.height * referenceY + _anchoredPosition.y, old.z};
        if (position != old)
            transform.SetLocalPosition(position);
    }
    if (size != _size)
    {
        _size = size;
        GetGameObject().GetScene().MarkChanged();
    }
    // Children read this rectangle through LocalRect, so they follow once the new size is stored.
    // They are laid out even when the size is unchanged, and a child without a RectTransform ends
    // the descent on its branch.
    for (Scene::Transform* child : transform.Children())
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>())
            rect->Layout();
}
} // namespace Engine::UI
