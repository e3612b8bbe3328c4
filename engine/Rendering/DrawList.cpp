/*
 * Builds the frame's vertex, index and item arrays and sums up each finished item. BeginItem notes
 * where the item starts in the shared arrays, AddQuad appends to them, and EndItem derives the
 * index count, hash and bounds from what was added since. TagItems then completes the keys, whose
 * view and part are zero until that point. Calls out of order throw std::logic_error.
 */
#include "engine/Rendering/DrawList.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine::Rendering
{
namespace
{
constexpr std::uint64_t FnvOffset = 1469598103934665603ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each byte is folded in by xor and then multiply, so the order of the bytes, and of the Mix
    // calls, affects the result.
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * FnvPrime;
    return hash;
}

template <typename T> std::uint64_t Mix(std::uint64_t hash, const T& value)
{
    // Hashes the value's raw bytes, so 0.0 and -0.0 count as different although they compare
    // equal.
    return Mix(hash, &value, sizeof value);
}
} // namespace

std::optional<UprightQuad> AsUpright(const Vertex& tl, const Vertex& tr, const Vertex& br,
                                     const Vertex& bl) noexcept
{
    // Exact comparisons: a rectangle off by any amount is drawn as triangles, as it is projected.
    const bool square =
        tl.Y == tr.Y && bl.Y == br.Y && tl.X == bl.X && tr.X == br.X && tl.X < tr.X && tl.Y < bl.Y;
    // The strict < here and above refuses mirrored and empty rectangles too, so an accepted quad
    // has positive width and height. Corners (10, 20), (42, 20), (42, 52), (10, 52) give X 10, Y
    // 20, W 32, H 32.
    const bool texture =
        tl.U == bl.U && tr.U == br.U && tl.V == tr.V && bl.V == br.V && tl.U < tr.U && tl.V < bl.V;
    const bool tint = tl.Tint == tr.Tint && tl.Tint == br.Tint && tl.Tint == bl.Tint;
    if (!square || !texture || !tint)
        return std::nullopt;
    return UprightQuad{tl.X, tl.Y, tr.X - tl.X, bl.Y - tl.Y, tl.U, tl.V, br.U, br.V, tl.Tint};
}

void DrawList::Clear()
{
    _items.clear();
    _vertices.clear();
    _indices.clear();
    _open = false;
}

void DrawList::BeginItem(std::uint64_t owner, TextureId texture, BlendMode blend,
                         std::uint64_t contentVersion)
{
    if (_open)
        throw std::logic_error("DrawList::BeginItem while an item is open");
    _open = true;
    DrawItem item;
    item.Key.Owner = owner;
    item.Texture = texture;
    item.Blend = blend;
    item.FirstIndex = static_cast<std::uint32_t>(_indices.size());
    _items.push_back(item);
    _itemFirstVertex = static_cast<std::uint32_t>(_vertices.size());
    _contentVersion = contentVersion;
    // Without a texture there is nothing to copy, so such an item can't become upright whatever
    // its quads are.
    _itemUpright = texture != NoTexture;
}

void DrawList::AddQuad(const Vertex (&corners)[4])
{
    if (!_open)
        throw std::logic_error("DrawList::AddQuad outside an item");
    // One quad that fails the test settles it for the whole item.
    _itemUpright = _itemUpright && AsUpright(corners[0], corners[1], corners[2], corners[3]).has_value();
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
    // Indices count from the start of the whole list: a quad added after four vertices gets 4 5 6
    // 4 6 7. ForEachUprightQuad reads the corners back by this order, finding bottom-left at the
    // sixth index.
    for (int index : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + index);
}

void DrawList::EndItem()
{
    if (!_open)
        throw std::logic_error("DrawList::EndItem without an item");
    _open = false;
    DrawItem& item = _items.back();
    item.IndexCount = static_cast<std::uint32_t>(_indices.size()) - item.FirstIndex;
    if (item.IndexCount == 0)
    {
        // An item without quads leaves no trace, so it uses up no part number in TagItems.
        _items.pop_back();
        return;
    }

    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    std::uint64_t hash = FnvOffset;
    hash = Mix(hash, item.Texture);
    hash = Mix(hash, item.Blend);
    hash = Mix(hash, _contentVersion);
    // The indices need no hashing, as they follow from the number and order of the vertices.
    for (std::size_t i = _itemFirstVertex; i < _vertices.size(); ++i)
    {
        const Vertex& v = _vertices[i];
        minX = std::min(minX, v.X);
        minY = std::min(minY, v.Y);
        maxX = std::max(maxX, v.X);
        maxY = std::max(maxY, v.Y);
        hash = Mix(hash, v.X);
        hash = Mix(hash, v.Y);
        hash = Mix(hash, v.Tint);
        hash = Mix(hash, v.U);
        hash = Mix(hash, v.V);
    }
    item.Hash = hash;
    item.Upright = _itemUpright;
    // One pixel of margin: the rasteriser may touch the pixel a fractional edge falls in.
    const int x0 = static_cast<int>(std::floor(minX)) - 1;
    const int y0 = static_cast<int>(std::floor(minY)) - 1;
    const int x1 = static_cast<int>(std::ceil(maxX)) + 1;
    const int y1 = static_cast<int>(std::ceil(maxY)) + 1;
    // For x from 10.5 to 20.25, x0 is 10 - 1 = 9 and x1 is 21 + 1 = 22, a width of 13.
    item.Bounds = {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::TagItems(std::size_t first, std::uint32_t view) noexcept
{
    for (std::size_t i = first; i < _items.size(); ++i)
    {
        _items[i].Key.View = view;
        // Counted from `first`, not from the start of the list: with `first` 5, items 5, 6 and 7
        // become parts 0, 1 and 2. A renderer's items thus keep their keys when others before them
        // come or go.
        _items[i].Key.Part = static_cast<std::uint32_t>(i - first);
    }
}
} // namespace Engine::Rendering
