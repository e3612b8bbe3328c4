#pragma once

// The root of a piece of UI. A root canvas follows a camera: its rectangle is exactly what the
// camera sees, in the same world units, so UI and world objects share coordinates (a world object
// can hang below a button, a label can sit on a card). It sorts as one unit at its sorting layer and
// order; a nested canvas is part of its parent's unit unless it overrides sorting, when it sorts at
// its own layer and order against everything.

#include "engine/Rendering/ISortingScope.h"
#include "engine/Scene/Component.h"

namespace Engine::Rendering
{
class Camera;
}

namespace Engine::UI
{
class RectTransform;

class Canvas : public Scene::Component, public Rendering::ISortingScope
{
  public:
    // The camera a root canvas covers; it must outlive the canvas or be unset first.
    void SetCamera(Rendering::Camera* camera);
    Rendering::Camera* GetCamera() const noexcept { return _camera; }

    bool OverrideSorting() const noexcept { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    int SortingLayerId() const noexcept { return _sortingLayerId; }
    void SetSortingLayerId(int id);
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order);

    bool IsRootCanvas() const;
    bool TryGetSortScope(Rendering::SortScope& scope) const override;

    // Fits a root canvas to its camera (done every late update; cheap when nothing moved).
    void FitToCamera();

  protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override { FitToCamera(); }

  private:
    void Changed();

    Rendering::Camera* _camera = nullptr;
    bool _overrideSorting = false;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};
} // namespace Engine::UI
