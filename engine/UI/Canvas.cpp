/*
 * Fits a root canvas's rectangle to its camera's view and tells the renderer how the canvas sorts.
 * Sorting setters, enabling and disabling mark the scene changed, while FitToCamera writes only
 * values that differ.
 */
#include "engine/UI/Canvas.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{
void Canvas::Changed()
{
    GetGameObject().GetScene().MarkChanged();
}

void Canvas::OnCreated()
{
    // The rectangle must exist before the fit, which returns early without one.
    if (GetGameObject().GetComponent<RectTransform>() == nullptr)
        GetGameObject().AddComponent<RectTransform>();
    FitToCamera();
}

void Canvas::OnEnabled()
{
    Changed();
}

void Canvas::OnDisabled()
{
    Changed();
}

void Canvas::SetCamera(Rendering::Camera* camera)
{
    _camera = camera;
    FitToCamera();
}

void Canvas::SetOverrideSorting(bool value)
{
    _overrideSorting = value;
    Changed();
}

void Canvas::SetSortingLayerId(int id)
{
    _sortingLayerId = id;
    Changed();
}

void Canvas::SetSortingOrder(int order)
{
    _sortingOrder = order;
    Changed();
}

bool Canvas::IsRootCanvas() const
{
    // The search starts at the parent so that the canvas doesn't find itself and pass for nested.
    const Scene::Transform* parent = GetTransform().Parent();
    return parent == nullptr || parent->GetGameObject().GetComponentInParent<Canvas>() == nullptr;
}

bool Canvas::TryGetSortScope(Rendering::SortScope& scope) const
{
    if (IsRootCanvas())
    {
        scope = {_sortingLayerId, _sortingOrder, false};
        return true;
    }
    // A nested canvas without an override leaves scope untouched; the caller may use it only after
    // true.
    if (!_overrideSorting)
        return false;
    scope = {_sortingLayerId, _sortingOrder, true};
    return true;
}

void Canvas::FitToCamera()
{
    if (_camera == nullptr || !IsRootCanvas())
        return;
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr)
        return;
    const Rendering::OrthographicView view = _camera->View();
    Scene::Transform& transform = GetTransform();
    const Math::Vector3 position = transform.Position();
    // Only x and y follow the camera; the canvas keeps its own z.
    const Math::Vector3 target{view.Centre.X, view.Centre.Y, position.z};
    if (position != target)
        transform.SetPosition(target);
    // Both values are half extents: a half width of 8 and an OrthographicSize of 4.5 give 16 by 9.
    const Math::Vector2 size{2.0f * view.HalfWidth(), 2.0f * view.OrthographicSize};
    if (rect->Size() != size || rect->Pivot() != Math::Vector2{0.5f, 0.5f})
    {
        // The position is the view's centre, so the pivot must be central for the rectangle to
        // cover the view.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetRootSize(size);
    }
}
} // namespace Engine::UI
