#include "engine/Rendering/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine::Rendering
{
namespace
{
// World y points up and screen y down, so a picture seen from the front has a negative determinant
// on the way to the screen.
constexpr float EdgeOnLimit = 1e-6f;

Vertex MakeVertex(const Affine2& map, float x, float y, float u, float v, Rgba8 tint)
{
    const Point2 p = map.Apply({x, y});
    return {p.X, p.Y, tint, u, v};
}

void CellCorners(const Affine2& map, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                 float v1, Rgba8 tint, Vertex (&corners)[4]) noexcept
{
    // Corners: top-left, top-right, bottom-right, bottom-left; y1 is the top in world units.
    corners[0] = MakeVertex(map, x0, y1, u0, v0, tint);
    corners[1] = MakeVertex(map, x1, y1, u1, v0, tint);
    corners[2] = MakeVertex(map, x1, y0, u1, v1, tint);
    corners[3] = MakeVertex(map, x0, y0, u0, v1, tint);
}

void AddCell(DrawList& list, const Affine2& map, float x0, float y0, float x1, float y1, float u0, float v0,
             float u1, float v1, Rgba8 tint)
{
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f)
        return;
    Vertex corners[4];
    CellCorners(map, x0, y0, x1, y1, u0, v0, u1, v1, tint, corners);
    list.AddQuad(corners);
}

// Whether the map keeps a picture upright on the screen (no turn, no shear).
bool IsUpright(const Affine2& map) noexcept
{
    return map.B == 0.0f && map.C == 0.0f;
}

// The nine cells of an upright sliced picture, their lines moved to the nearest whole pixels: each
// cell then covers whole pixels, so neighbours neither leave a gap nor overlap, however the
// rasteriser cuts their rectangles. The vertices are made in screen pixels, which floats hold exactly.
void AddSnappedCells(DrawList& list, const Affine2& map, const float (&xs)[4], const float (&ys)[4],
                     const float (&us)[4], const float (&vs)[4], Rgba8 tint)
{
    float sx[4];
    float sy[4];
    for (int i = 0; i < 4; ++i)
    {
        sx[i] = std::round(map.A * xs[i] + map.Tx);
        sy[i] = std::round(map.D * ys[i] + map.Ty);
    }
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // ys run upwards in the world, so row + 1 is the cell's top.
            const float left = sx[column], right = sx[column + 1];
            const float top = sy[row + 1], bottom = sy[row];
            if ((right - left) * map.A <= 0.0f || (top - bottom) * map.D <= 0.0f || left == right ||
                top == bottom)
                continue;
            const Vertex corners[4] = {{left, top, tint, us[column], vs[row + 1]},
                                       {right, top, tint, us[column + 1], vs[row + 1]},
                                       {right, bottom, tint, us[column + 1], vs[row]},
                                       {left, bottom, tint, us[column], vs[row]}};
            list.AddQuad(corners);
        }
    }
}

// The sprite's own rectangle in local units and its texture coordinates.
struct SimpleCell
{
    float X0, Y0, X1, Y1, U0, U1, VTop, VBottom;
};

SimpleCell CellOf(const Sprite& sprite, float width, float height) noexcept
{
    const float x0 = -sprite.PivotX * width;
    const float y0 = -sprite.PivotY * height;
    const float tw = static_cast<float>(sprite.TextureWidth);
    const float th = static_cast<float>(sprite.TextureHeight);
    return {x0,
            y0,
            x0 + width,
            y0 + height,
            static_cast<float>(sprite.Rect.X) / tw,
            static_cast<float>(sprite.Rect.Right()) / tw,
            static_cast<float>(sprite.Rect.Y) / th,
            static_cast<float>(sprite.Rect.Bottom()) / th};
}
} // namespace

bool SpriteQuad(const Sprite& sprite, const Affine2& localToScreen, Rgba8 tint, Vertex (&corners)[4]) noexcept
{
    const float width = sprite.WorldWidth();
    const float height = sprite.WorldHeight();
    if (!IsFacingViewer(localToScreen) || sprite.Rect.IsEmpty() || width <= 0.0f || height <= 0.0f)
        return false;
    const SimpleCell c = CellOf(sprite, width, height);
    CellCorners(localToScreen, c.X0, c.Y0, c.X1, c.Y1, c.U0, c.VTop, c.U1, c.VBottom, tint, corners);
    return true;
}

bool IsFacingViewer(const Affine2& localToScreen) noexcept
{
    return localToScreen.Determinant() < -EdgeOnLimit;
}

bool AppendSprite(DrawList& list, std::uint64_t owner, const Sprite& sprite, const Affine2& localToScreen,
                  Color color, std::optional<Size2> slicedSize, std::uint64_t contentVersion)
{
    if (!IsFacingViewer(localToScreen) || sprite.Rect.IsEmpty() || color.A <= 0.0f)
        return false;
    const float width = slicedSize ? slicedSize->W : sprite.WorldWidth();
    const float height = slicedSize ? slicedSize->H : sprite.WorldHeight();
    if (width <= 0.0f || height <= 0.0f)
        return false;

    const SimpleCell cell = CellOf(sprite, width, height);
    const float x0 = cell.X0, y0 = cell.Y0, x1 = cell.X1, y1 = cell.Y1;
    const float u0 = cell.U0, u1 = cell.U1, vTop = cell.VTop, vBottom = cell.VBottom;
    const float tw = static_cast<float>(sprite.TextureWidth);
    const float th = static_cast<float>(sprite.TextureHeight);
    const Rgba8 tint = color.ToRgba8();

    list.BeginItem(owner, sprite.Texture, BlendMode::Alpha, contentVersion);
    if (!slicedSize || sprite.Border.IsEmpty())
    {
        AddCell(list, localToScreen, x0, y0, x1, y1, u0, vTop, u1, vBottom, tint);
    }
    else
    {
        const SpriteBorder& b = sprite.Border;
        const float ppu = sprite.PixelsPerUnit;
        float left = b.Left / ppu, right = b.Right / ppu, top = b.Top / ppu, bottom = b.Bottom / ppu;
        // Borders wider than the size shrink together so that they still meet.
        if (left + right > width)
        {
            const float k = width / (left + right);
            left *= k;
            right *= k;
        }
        if (top + bottom > height)
        {
            const float k = height / (top + bottom);
            top *= k;
            bottom *= k;
        }
        const float xs[4] = {x0, x0 + left, x1 - right, x1};
        const float ys[4] = {y0, y0 + bottom, y1 - top, y1};
        const float us[4] = {u0, (sprite.Rect.X + b.Left) / tw, (sprite.Rect.Right() - b.Right) / tw, u1};
        const float vs[4] = {vBottom, (sprite.Rect.Bottom() - b.Bottom) / th, (sprite.Rect.Y + b.Top) / th,
                             vTop};
        if (IsUpright(localToScreen))
        {
            AddSnappedCells(list, localToScreen, xs, ys, us, vs, tint);
        }
        else
        {
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    AddCell(list, localToScreen, xs[column], ys[row], xs[column + 1], ys[row + 1], us[column],
                            vs[row + 1], us[column + 1], vs[row], tint);
        }
    }
    list.EndItem();
    return true;
}

bool AppendRect(DrawList& list, std::uint64_t owner, TextureId texture, float x0, float y0, float x1,
                float y1, const Affine2& localToScreen, Color color, std::uint64_t contentVersion,
                BlendMode blend)
{
    if (!IsFacingViewer(localToScreen) || x1 <= x0 || y1 <= y0 || color.A <= 0.0f)
        return false;
    list.BeginItem(owner, texture, blend, contentVersion);
    AddCell(list, localToScreen, x0, y0, x1, y1, 0.0f, 0.0f, 1.0f, 1.0f, color.ToRgba8());
    list.EndItem();
    return true;
}
} // namespace Engine::Rendering
