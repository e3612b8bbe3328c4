/*
 * Turns corner positions and sizes into the values a RectTransform and its transform take. The
 * four corner setters read pivot and size, work out where the pivot must be for that corner to
 * land on the point, and pass the result to SetLocalPosition. SetWidth and SetHeight go through
 * SetSizeDelta with the other dimension unchanged. Pivot and size are read at the call, so set
 * them before placing a corner.
 */
#include "Extensions/LayoutRectExtensions.h"

#include "engine/Math/Vector3.h"
#include "engine/Scene/Transform.h"

namespace Extensions::LayoutRectExtensions
{
using Engine::Math::Vector2;
using Engine::Math::Vector3;

void SetDefaultScale(Engine::UI::RectTransform& trans)
{
    trans.GetTransform().SetLocalScale(Vector3{1.0f, 1.0f, 1.0f});
}

void SetPivotAndAnchors(Engine::UI::RectTransform& trans, Vector2 aVec)
{
    trans.SetPivot(aVec);
    trans.SetAnchors(aVec, aVec);
}

void SetLocalPosition(Engine::UI::RectTransform& trans, Vector2 newPos)
{
    auto& transform = trans.GetTransform();
    transform.SetLocalPosition(Vector3{newPos.x, newPos.y, transform.LocalPosition().z});
}

void SetLeftBottomPosition(Engine::UI::RectTransform& trans, Vector2 newPos)
{
    const Vector2 pivot = trans.Pivot();
    const Vector2 size = trans.Size();
    // With pivot (0.5, 0.5), size (100, 40) and newPos (10, 20), the local position becomes (60,
    // 40).
    SetLocalPosition(trans, Vector2{newPos.x + pivot.x * size.x, newPos.y + pivot.y * size.y});
}

void SetLeftTopPosition(Engine::UI::RectTransform& trans, Vector2 newPos)
{
    const Vector2 pivot = trans.Pivot();
    const Vector2 size = trans.Size();
    // The top edge lies (1 - pivot.y) of the height above the pivot: for pivot.y 0.25, height 40
    // and newPos.y 20, y becomes -10.
    SetLocalPosition(trans, Vector2{newPos.x + pivot.x * size.x, newPos.y - (1.0f - pivot.y) * size.y});
}

void SetRightBottomPosition(Engine::UI::RectTransform& trans, Vector2 newPos)
{
    const Vector2 pivot = trans.Pivot();
    const Vector2 size = trans.Size();
    SetLocalPosition(trans, Vector2{newPos.x - (1.0f - pivot.x) * size.x, newPos.y + pivot.y * size.y});
}

void SetRightTopPosition(Engine::UI::RectTransform& trans, Vector2 newPos)
{
    const Vector2 pivot = trans.Pivot();
    const Vector2 size = trans.Size();
    SetLocalPosition(trans,
                     Vector2{newPos.x - (1.0f - pivot.x) * size.x, newPos.y - (1.0f - pivot.y) * size.y});
}

void SetSizeDelta(Engine::UI::RectTransform& trans, Vector2 newSize)
{
    // Growing the size beyond the anchors by the difference keeps the pivot's offset, and with it the
    // pivot point, where it is.
    const Vector2 difference = newSize - trans.Size();
    // For a width of 100, a size delta of -20 and a new width of 150, the delta becomes 30.
    trans.SetSizeDelta(trans.SizeDelta() + difference);
}

void SetWidth(Engine::UI::RectTransform& trans, float newSize)
{
    SetSizeDelta(trans, Vector2{newSize, trans.Size().y});
}

void SetHeight(Engine::UI::RectTransform& trans, float newSize)
{
    SetSizeDelta(trans, Vector2{trans.Size().x, newSize});
}
} // namespace Extensions::LayoutRectExtensions
