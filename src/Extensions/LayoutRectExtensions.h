#pragma once

#include "engine/Math/Vector2.h"
#include "engine/UI/RectTransform.h"

// Helpers for a UI element's layout rectangle. The position setters move the element's transform
// (its local position, z kept) so that the named corner lands on the given point; the rectangle's
// next layout puts the transform back on its anchors. The size setters change the size and keep the
// pivot point in place, whatever the anchors.

namespace Extensions::LayoutRectExtensions
{
void SetDefaultScale(Engine::UI::RectTransform& trans);
void SetPivotAndAnchors(Engine::UI::RectTransform& trans, Engine::Math::Vector2 aVec);

inline Engine::Math::Vector2 GetSize(const Engine::UI::RectTransform& trans) noexcept
{
    return trans.Size();
}
inline float GetWidth(const Engine::UI::RectTransform& trans) noexcept
{
    return trans.Size().x;
}
inline float GetHeight(const Engine::UI::RectTransform& trans) noexcept
{
    return trans.Size().y;
}

void SetLocalPosition(Engine::UI::RectTransform& trans, Engine::Math::Vector2 newPos);
void SetLeftBottomPosition(Engine::UI::RectTransform& trans, Engine::Math::Vector2 newPos);
void SetLeftTopPosition(Engine::UI::RectTransform& trans, Engine::Math::Vector2 newPos);
void SetRightBottomPosition(Engine::UI::RectTransform& trans, Engine::Math::Vector2 newPos);
void SetRightTopPosition(Engine::UI::RectTransform& trans, Engine::Math::Vector2 newPos);

void SetSizeDelta(Engine::UI::RectTransform& trans, Engine::Math::Vector2 newSize);
void SetWidth(Engine::UI::RectTransform& trans, float newSize);
void SetHeight(Engine::UI::RectTransform& trans, float newSize);
} // namespace Extensions::LayoutRectExtensions
