#pragma once

// One frame's drawing as a flat list of textured triangles in screen pixels, in the order they are
// drawn. Each item belongs to one renderer (its owner id), seen through one view (a camera), as that
// renderer's item number Part; together they are its DrawKey, unique within a frame. It carries a
// hash of everything that decides its pixels, so that two frames can be compared item by item to
// find what changed.

#include "engine/Rendering/Color.h"
#include "engine/Rendering/PixelRect.h"
#include "engine/Rendering/TextureId.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::Rendering
{
// Laid out as the SDL backend's vertex, so a list is handed over without copying.
struct Vertex
{
    float X = 0.0f;
    float Y = 0.0f;
    Rgba8 Tint;
    float U = 0.0f;
    float V = 0.0f;
};

enum class BlendMode : std::uint8_t
{
    Alpha,
    Additive,
    Opaque
};

struct DrawKey
{
    std::uint64_t Owner = 0;
    std::uint32_t View = 0;
    std::uint32_t Part = 0;

    friend constexpr bool operator==(const DrawKey&, const DrawKey&) noexcept = default;
};

struct DrawItem
{
    DrawKey Key;
    TextureId Texture = NoTexture;
    BlendMode Blend = BlendMode::Alpha;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    PixelRect Bounds;
    std::uint64_t Hash = 0;
    // Every quad of the item is an upright, unmirrored rectangle of the texture in one tint: a
    // device may copy the texture's rectangle instead of drawing triangles.
    bool Upright = false;
};

// A quad seen as a plain copy: the texture's rectangle in texture coordinates (u0, v0 top-left,
// u1, v1 bottom-right) onto a screen rectangle in pixels, in one tint.
struct UprightQuad
{
    float X = 0.0f, Y = 0.0f, W = 0.0f, H = 0.0f;
    float U0 = 0.0f, V0 = 0.0f, U1 = 0.0f, V1 = 0.0f;
    Rgba8 Tint;
};

// The corners given in AddQuad's order; nothing when they do not form exactly such a rectangle.
std::optional<UprightQuad> AsUpright(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight,
                                     const Vertex& bottomLeft) noexcept;

class DrawList
{
  public:
    void Clear();

    // Items are built from quads: BeginItem, one or more AddQuad, EndItem. `contentVersion` is the
    // texture's version, so that redrawing a texture's contents changes the item's hash.
    void BeginItem(std::uint64_t owner, TextureId texture, BlendMode blend, std::uint64_t contentVersion);
    // Corners in the order top-left, top-right, bottom-right, bottom-left of the source region.
    void AddQuad(const Vertex (&corners)[4]);
    void EndItem();
    // Gives the items from `first` on the view and their part numbers in order (0, 1, ...).
    void TagItems(std::size_t first, std::uint32_t view) noexcept;

    // The item's quads as upright copies, in drawing order (the item must be Upright).
    template <typename TVisit> void ForEachUprightQuad(const DrawItem& item, TVisit visit) const
    {
        for (std::uint32_t i = item.FirstIndex; i + 6 <= item.FirstIndex + item.IndexCount; i += 6)
        {
            // AddQuad's indices: 0 1 2 0 2 3 over top-left, top-right, bottom-right, bottom-left.
            const auto at = [&](std::uint32_t k) -> const Vertex&
            { return _vertices[static_cast<std::size_t>(_indices[k])]; };
            if (const auto quad = AsUpright(at(i), at(i + 1), at(i + 2), at(i + 5)))
                visit(*quad);
        }
    }

    const std::vector<DrawItem>& Items() const noexcept { return _items; }
    const std::vector<Vertex>& Vertices() const noexcept { return _vertices; }
    const std::vector<int>& Indices() const noexcept { return _indices; }

  private:
    std::vector<DrawItem> _items;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::uint32_t _itemFirstVertex = 0;
    std::uint64_t _contentVersion = 0;
    bool _open = false;
    bool _itemUpright = true;
};
} // namespace Engine::Rendering
