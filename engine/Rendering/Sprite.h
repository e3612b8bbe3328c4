#pragma once

// A named region of a texture and how it sits in the world: its pivot (the point that lies on the
// object's position) and how many texture pixels make one world unit. A sliced sprite also has
// borders that keep their size while the middle stretches.

#include "engine/Rendering/PixelRect.h"
#include "engine/Rendering/TextureId.h"

#include <string>

namespace Engine::Rendering
{
struct SpriteBorder
{
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    bool IsEmpty() const noexcept { return Left == 0 && Right == 0 && Top == 0 && Bottom == 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) noexcept = default;
};

struct Sprite
{
    std::string Name;
    TextureId Texture = NoTexture;
    int TextureWidth = 0;
    int TextureHeight = 0;
    PixelRect Rect; // in texture pixels, y down from the top
    // Fractions of the rect, (0, 0) its bottom-left corner, y upwards as in the world.
    float PivotX = 0.5f;
    float PivotY = 0.5f;
    float PixelsPerUnit = 100.0f;
    SpriteBorder Border;

    float WorldWidth() const noexcept { return static_cast<float>(Rect.W) / PixelsPerUnit; }
    float WorldHeight() const noexcept { return static_cast<float>(Rect.H) / PixelsPerUnit; }
};
} // namespace Engine::Rendering
