/*
 * Converts between pixels and world units for an orthographic camera and reports its settings'
 * changes to the scene. The setters store their value and then call Changed, which reaches the
 * scene through the camera's object. Both point conversions and View take their size from
 * PixelSizeOf, so they follow the target texture or the screen alike.
 */
#include "engine/Rendering/Camera.h"

#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Rendering
{
void Camera::Changed()
{
    GetGameObject().GetScene().MarkChanged();
}

void Camera::SetOrthographicSize(float size)
{
    _orthographicSize = size;
    Changed();
}

void Camera::SetBackgroundColor(Color color)
{
    _background = color;
    Changed();
}

void Camera::SetCullingMask(Scene::LayerMask mask)
{
    _cullingMask = mask;
    Changed();
}

void Camera::SetDepth(int depth)
{
    _depth = depth;
    Changed();
}

void Camera::SetTargetTexture(TextureId target, PixelSize size)
{
    _target = target;
    _targetSize = size;
    Changed();
}

PixelSize Camera::PixelSizeOf() const noexcept
{
    if (_target != NoTexture)
        return _targetSize;
    // Read anew on each call, so a resized screen counts at once without a call to the camera.
    return {_screen->Width(), _screen->Height()};
}

OrthographicView Camera::View() const noexcept
{
    const Math::Vector3 position = GetTransform().Position();
    return {{position.x, position.y}, _orthographicSize, PixelSizeOf()};
}

Math::Vector3 Camera::ScreenToWorldPoint(Math::Vector3 screen) const
{
    const PixelSize size = PixelSizeOf();
    const float height = static_cast<float>(size.H);
    // The full height spans twice the orthographic size: at size 5 and 1920 pixels a pixel is 10 /
    // 1920 units, so pixel (1080, 1920) of a 1080-wide screen lies 2.8125 right of and 5 above the
    // centre. A height of zero puts every point at the centre instead of dividing by zero.
    const float unitsPerPixel = height > 0.0f ? 2.0f * _orthographicSize / height : 0.0f;
    const Math::Vector3 centre = GetTransform().Position();
    return {centre.x + (screen.x - 0.5f * static_cast<float>(size.W)) * unitsPerPixel,
            centre.y + (screen.y - 0.5f * height) * unitsPerPixel, centre.z + screen.z};
}

Math::Vector3 Camera::WorldToScreenPoint(Math::Vector3 world) const
{
    const PixelSize size = PixelSizeOf();
    const float height = static_cast<float>(size.H);
    // The reciprocal of the scale in ScreenToWorldPoint; the two must change together to remain
    // inverses.
    const float pixelsPerUnit = _orthographicSize > 0.0f ? height / (2.0f * _orthographicSize) : 0.0f;
    const Math::Vector3 centre = GetTransform().Position();
    return {0.5f * static_cast<float>(size.W) + (world.x - centre.x) * pixelsPerUnit,
            0.5f * height + (world.y - centre.y) * pixelsPerUnit, world.z - centre.z};
}
} // namespace Engine::Rendering
