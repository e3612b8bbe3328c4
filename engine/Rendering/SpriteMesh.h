#pragma once

// Turns a sprite into screen quads: simple (the sprite's own size, anchored at its pivot) or sliced
// (a given size, the borders kept at their size and the middle stretched). A sprite whose map to
// the screen is mirrored or flattened to a line is seen edge-on or from behind and is not drawn, so
// a card turned past 90 degrees about y shows the back drawn on its other side instead.

#include "engine/Rendering/Affine2.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/Sprite.h"

#include <cstdint>
#include <optional>

namespace Engine::Rendering
{
struct Size2
{
    float W = 0.0f;
    float H = 0.0f;

    friend constexpr bool operator==(Size2, Size2) noexcept = default;
};

// Maps from world units (y up) to screen pixels must keep the screen's y down: callers pass the
// object's world map composed with the camera's world-to-screen map.
bool IsFacingViewer(const Affine2& localToScreen) noexcept;

// The four corners (top-left, top-right, bottom-right, bottom-left of the picture) of the sprite
// drawn simple; false when it faces away or has no area. For callers that put many sprites into one
// item (particles).
bool SpriteQuad(const Sprite& sprite, const Affine2& localToScreen, Rgba8 tint,
                Vertex (&corners)[4]) noexcept;

// Appends one item for the sprite; false (nothing appended) when it faces away or has no area.
// `slicedSize` in world units draws the sprite sliced at that size (a sprite without borders then
// simply stretches); the pivot still anchors it.
bool AppendSprite(DrawList& list, std::uint64_t owner, const Sprite& sprite, const Affine2& localToScreen,
                  Color color, std::optional<Size2> slicedSize = std::nullopt,
                  std::uint64_t contentVersion = 0);

// A rectangle from (x0, y0) to (x1, y1) in local units showing the whole texture (text, raw images,
// plain colour when texture is NoTexture).
bool AppendRect(DrawList& list, std::uint64_t owner, TextureId texture, float x0, float y0, float x1,
                float y1, const Affine2& localToScreen, Color color, std::uint64_t contentVersion = 0,
                BlendMode blend = BlendMode::Alpha);
} // namespace Engine::Rendering
