#pragma once

// The base of UI elements that draw inside their RectTransform: a colour with alpha and whether the
// pointer can hit it. A graphic with alpha 0 draws nothing but still catches the pointer, which
// makes an invisible blocker. Inside a canvas, graphics draw in hierarchy order.

#include "engine/Animation/IAlphaTarget.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/Renderer.h"

namespace Engine::UI
{
class RectTransform;

class Graphic : public Rendering::Renderer, public Animation::IAlphaTarget
{
  public:
    Rendering::Color GetColor() const noexcept { return _color; }
    void SetColor(Rendering::Color color);
    float Alpha() const noexcept { return _color.A; }
    void SetAlpha(float alpha) override { SetColor(_color.WithAlpha(alpha)); }
    // What an animation clip's alpha curve keys.
    float GetAlpha() const override { return Alpha(); }

    bool RaycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool value) noexcept { _raycastTarget = value; }

    // Adds a RectTransform when the object has none.
    RectTransform& Rect();

  protected:
    void OnCreated() override;
    // The local rectangle's corners mapped to the screen.
    Rendering::Affine2 LocalToScreen(const Rendering::RenderContext& context) const;

  private:
    Rendering::Color _color = Rendering::Color::White();
    bool _raycastTarget = true;
};
} // namespace Engine::UI
