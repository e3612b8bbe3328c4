#include "CardDrag.h"

#include "engine/Events/PointerEventData.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Scene/GameObject.h"

namespace Examples
{
using namespace Engine;

namespace
{
// Nearer to the camera than any card at rest, so the lifted card is the one the pointer hits.
constexpr float LiftedZ = -1.0f;
} // namespace

Math::Vector2 CardDrag::ToWorld(Math::Vector2 screen) const
{
    return _camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
}

void CardDrag::OnBeginDrag(const Events::PointerEventData& data)
{
    const Math::Vector3 position = GetTransform().Position();
    // Grab at the press, so the card does not jump by the drag threshold.
    _grab = ToWorld(data.PressPosition) - position.XY();
    _restingZ = position.z;
    if (auto* group = GetGameObject().GetComponent<Rendering::SortingGroup>())
    {
        _restingOrder = group->SortingOrder();
        group->SetSortingOrder(LiftedOrder);
    }
    _dragged = true;
    OnDrag(data);
}

void CardDrag::OnDrag(const Events::PointerEventData& data)
{
    if (!_dragged)
        return;
    const Math::Vector2 at = ToWorld(data.Position) - _grab;
    GetTransform().SetPosition({at.x, at.y, LiftedZ});
}

void CardDrag::OnEndDrag(const Events::PointerEventData&)
{
    if (!_dragged)
        return;
    _dragged = false;
    const Math::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, _restingZ});
    if (auto* group = GetGameObject().GetComponent<Rendering::SortingGroup>())
        group->SetSortingOrder(_restingOrder);
}
} // namespace Examples
