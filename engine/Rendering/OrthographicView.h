#pragma once

// What an orthographic camera sees: a centre in the world, the half-height of the view in world
// units (the orthographic size) and the pixel size of what it draws into. Width follows the aspect
// of the pixels. Maps world points (y up) to pixels (y down from the top-left) and back.

#include "engine/Rendering/Affine2.h"
#include "engine/Rendering/PixelRect.h"

namespace Engine::Rendering
{
struct OrthographicView
{
    Point2 Centre;
    float OrthographicSize = 5.0f;
    PixelSize Pixels{1, 1};

    float Aspect() const noexcept { return static_cast<float>(Pixels.W) / static_cast<float>(Pixels.H); }
    float PixelsPerUnit() const noexcept { return static_cast<float>(Pixels.H) / (2.0f * OrthographicSize); }
    float HalfWidth() const noexcept { return OrthographicSize * Aspect(); }

    Affine2 WorldToScreen() const noexcept
    {
        const float k = PixelsPerUnit();
        return {k, 0.0f, Pixels.W * 0.5f - Centre.X * k, 0.0f, -k, Pixels.H * 0.5f + Centre.Y * k};
    }
    Affine2 ScreenToWorld() const noexcept { return WorldToScreen().Inverse(); }

    Point2 ToScreen(Point2 world) const noexcept { return WorldToScreen().Apply(world); }
    Point2 ToWorld(Point2 screen) const noexcept { return ScreenToWorld().Apply(screen); }
};
} // namespace Engine::Rendering
