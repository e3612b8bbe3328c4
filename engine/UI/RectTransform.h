#pragma once

// A UI element's rectangle inside its parent's: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), the pivot's offset from the anchors' reference point and the size
// beyond the anchors' span, all in world units. Laying out moves the object's transform to the
// pivot and lays its child rectangles out in turn; setters lay out at once.

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace Engine::UI
{
class RectTransform : public Scene::Component
{
  public:
    Math::Vector2 AnchorMin() const noexcept { return _anchorMin; }
    Math::Vector2 AnchorMax() const noexcept { return _anchorMax; }
    void SetAnchors(Math::Vector2 min, Math::Vector2 max);
    Math::Vector2 Pivot() const noexcept { return _pivot; }
    void SetPivot(Math::Vector2 pivot);
    Math::Vector2 AnchoredPosition() const noexcept { return _anchoredPosition; }
    void SetAnchoredPosition(Math::Vector2 position);
    Math::Vector2 SizeDelta() const noexcept { return _sizeDelta; }
    void SetSizeDelta(Math::Vector2 size);
    // Anchors and offsets that fill the parent.
    void Stretch();

    // The rectangle in the object's own units, the pivot at (0, 0).
    Math::Rect LocalRect() const noexcept;
    Math::Vector2 Size() const noexcept { return _size; }
    // True when the world point lies inside the rectangle (the object's full transform counts).
    bool ContainsWorldPoint(Math::Vector2 world) const;

    // Sets the size directly, for the root of a canvas, which has no parent rectangle.
    void SetRootSize(Math::Vector2 size);
    void Layout();

  protected:
    void OnCreated() override { Layout(); }

  private:
    Math::Vector2 _anchorMin{0.5f, 0.5f};
    Math::Vector2 _anchorMax{0.5f, 0.5f};
    Math::Vector2 _pivot{0.5f, 0.5f};
    Math::Vector2 _anchoredPosition{};
    Math::Vector2 _sizeDelta{1.0f, 1.0f};
    Math::Vector2 _size{1.0f, 1.0f};
    bool _isRoot = false;
};
} // namespace Engine::UI
