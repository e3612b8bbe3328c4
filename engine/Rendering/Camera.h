#pragma once

// An orthographic camera looking along +z from its object's position. Screen points are pixels from
// the screen's lower-left corner; the camera shows OrthographicSize world units above and below its
// centre, and as much across as the aspect ratio of what it draws into allows: the screen, or its
// target texture when it has one.
// Beside that: the colour it clears to, the object layers it draws (culling mask) and its depth
// among screen cameras. A camera without a target texture is drawn to the screen each frame that
// changed; one with a target draws only when asked (IGraphics::RenderCamera).
// The screen must outlive the camera.

#include "engine/Math/Vector3.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/OrthographicView.h"
#include "engine/Rendering/TextureId.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

namespace Engine::Platform
{
class Screen;
}

namespace Engine::Rendering
{
class Camera : public Scene::Component
{
  public:
    explicit Camera(const Platform::Screen& screen, float orthographicSize = 5.0f) noexcept
        : _screen(&screen), _orthographicSize(orthographicSize)
    {
    }

    float OrthographicSize() const noexcept { return _orthographicSize; }
    void SetOrthographicSize(float size);

    // z of the result is the camera's z plus the given z (the distance in front of it).
    Math::Vector3 ScreenToWorldPoint(Math::Vector3 screen) const;
    // z of the result is the world z minus the camera's z.
    Math::Vector3 WorldToScreenPoint(Math::Vector3 world) const;

    Color BackgroundColor() const noexcept { return _background; }
    void SetBackgroundColor(Color color);
    Scene::LayerMask CullingMask() const noexcept { return _cullingMask; }
    void SetCullingMask(Scene::LayerMask mask);
    int Depth() const noexcept { return _depth; }
    void SetDepth(int depth);

    TextureId TargetTexture() const noexcept { return _target; }
    // The target's pixel size comes with it; NoTexture returns the camera to the screen.
    void SetTargetTexture(TextureId target, PixelSize size);

    // Pixel size of what it draws into.
    PixelSize PixelSizeOf() const noexcept;
    float Aspect() const noexcept { return View().Aspect(); }
    // The view in drawing terms: pixels with y down from the top-left corner.
    OrthographicView View() const noexcept;

  private:
    void Changed();

    const Platform::Screen* _screen;
    float _orthographicSize;
    Color _background = Color::Black();
    Scene::LayerMask _cullingMask = Scene::LayerMask::Everything();
    int _depth = 0;
    TextureId _target = NoTexture;
    PixelSize _targetSize;
};
} // namespace Engine::Rendering
