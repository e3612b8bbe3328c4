#pragma once

// The base of every component that draws: its sorting layer and order, and the draw items it adds
// for a camera. A visible change (a colour, a sprite, an order) marks the scene changed, so the
// frame gets drawn; a renderer that changes by itself every frame (particles) says so through
// IsAnimating.

#include "engine/Rendering/Affine2.h"
#include "engine/Rendering/RenderContext.h"
#include "engine/Scene/Component.h"

namespace Engine::Scene
{
class Transform;
}

namespace Engine::Rendering
{
class Renderer : public Scene::Component
{
  public:
    int SortingLayerId() const noexcept { return _sortingLayerId; }
    void SetSortingLayerId(int id);
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order);

    virtual void AppendDraw(RenderContext& context) = 0;
    virtual bool IsAnimating() const { return false; }

    // The map from the object's local x, y (z = 0) to world x, y.
    static Affine2 WorldAffine(const Scene::Transform& transform) noexcept;

  protected:
    // Tells the scene that what this renderer shows changed (its look, not its place in the order).
    void MarkVisualChanged() noexcept;
    // Tells the scene that the renderer's place in the drawing order changed.
    void MarkOrderChanged() noexcept;
    void OnEnabled() override { MarkVisualChanged(); }
    void OnDisabled() override { MarkVisualChanged(); }

  private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};
} // namespace Engine::Rendering
