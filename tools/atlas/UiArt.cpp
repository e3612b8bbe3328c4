/*
 * Draws the interface pictures in white on transparent canvases. Polygons get their coverage by
 * counting sample points, arcs from the distance to the middle of their line, and the rounded
 * shapes come from the shared drawing functions. The icons are built from overlapping parts at
 * fixed coordinates in a square of IconSize, so a change to that size means moving those parts
 * too. Glyph icons take their ink from the renderer and are centred by its bounds.
 */
#include "tools/atlas/UiArt.h"

#include "tools/atlas/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools::Atlas::UiArt
{
namespace
{
constexpr Rgba White{255, 255, 255, 255};

// Follows a ray to the right of the point and flips the answer at each edge it crosses; an odd
// number of crossings means inside.
bool InsidePolygon(const std::vector<PointF>& points, float x, float y)
{
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const PointF& a = points[i];
        const PointF& b = points[j];
        // Comparing both ends with the same strict test counts a corner shared by two edges
        // consistently, and it drops horizontal edges before the division by b.Y - a.Y.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X)
        {
            inside = !inside;
        }
    }
    return inside;
}

void PaintCentred(Image& image, const Mask& mask)
{
    // An odd leftover puts the spare pixel on the right or bottom: 96 - 61 = 35 leaves 17 before
    // the mask and 18 after.
    image.Paint(mask, (image.Width() - mask.Width()) / 2, (image.Height() - mask.Height()) / 2, White);
}
} // namespace

void FillPolygon(Image& image, const std::vector<PointF>& points, Rgba colour)
{
    // Fewer than three points enclose no area, and the bounds below read points[0].
    if (points.size() < 3)
    {
        return;
    }
    float left = points[0].X, right = points[0].X, top = points[0].Y, bottom = points[0].Y;
    for (const PointF& p : points)
    {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    constexpr int Samples = 4;
    for (int y = std::max(0, static_cast<int>(top));
         y < std::min(image.Height(), static_cast<int>(bottom) + 1); ++y)
    {
        for (int x = std::max(0, static_cast<int>(left));
             x < std::min(image.Width(), static_cast<int>(right) + 1); ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
            {
                for (int sx = 0; sx < Samples; ++sx)
                {
                    hits +=
                        InsidePolygon(points, x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples) ? 1 : 0;
                }
            }
            if (hits > 0)
            {
                // Half the samples, 8 of 16, give coverage 0.5.
                image.Blend(x, y, colour, static_cast<float>(hits) / (Samples * Samples));
            }
        }
    }
}

void StrokeArc(Image& image, float cx, float cy, float radius, float width, float fromDegrees,
               float toDegrees, Rgba colour)
{
    const float half = width / 2;
    // The extra pixel leaves room for the soft outer edge.
    const float reach = radius + half + 1;
    for (int y = std::max(0, static_cast<int>(cy - reach));
         y < std::min(image.Height(), static_cast<int>(cy + reach) + 1); ++y)
    {
        for (int x = std::max(0, static_cast<int>(cx - reach));
             x < std::min(image.Width(), static_cast<int>(cx + reach) + 1); ++x)
        {
            const float dx = x + 0.5f - cx;
            // Picture rows grow downwards, so y is flipped to make angles grow counter-clockwise.
            const float dy = cy - (y + 0.5f);
            float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
            // atan2 answers from -180 to 180, so a span across 180 needs the lower angles raised
            // by a turn: for 152 to 208, -170 becomes 190 and is drawn. This suits spans that
            // start between -180 and 180.
            if (angle < fromDegrees)
            {
                angle += 360.0f;
            }
            if (angle > toDegrees)
            {
                continue;
            }
            const float distance = std::abs(std::hypot(dx, dy) - radius) - half;
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            if (coverage > 0.0f)
            {
                image.Blend(x, y, colour, coverage);
            }
        }
    }
}

Image RoundedBox(int width, int height, float radius)
{
    Image box(width, height);
    // The box fills the picture to its borders. Pixel centres there lie 0.5 inside the edge, so
    // the straight sides are fully opaque and only the corners are soft.
    FillRoundedRect(box, {0, 0, static_cast<float>(width), static_cast<float>(height)}, radius, White);
    return box;
}

Image Disc(int size)
{
    Image disc(size, size);
    // One pixel less than half the size keeps the soft rim within the picture.
    FillDisc(disc, size / 2.0f, size / 2.0f, size / 2.0f - 1, White);
    return disc;
}

Image GlintBand(int width, int height)
{
    Image band(width, height);
    for (int y = 0; y < height; ++y)
    {
        const float v = (y + 0.5f) / height;
        // Each end fades over a sixth of the height; a twelfth of the way in, the factor is 0.5.
        const float ends = std::clamp(std::min(v, 1.0f - v) * 6.0f, 0.0f, 1.0f);
        for (int x = 0; x < width; ++x)
        {
            const float u = (x + 0.5f) / width;
            const float across = std::pow(1.0f - std::abs(2.0f * u - 1.0f), 1.5f);
            // Alpha peaks at 200. A quarter of the way across, away from the ends, it is 200 *
            // 0.5^1.5, about 71. The colour stays white even where alpha reaches 0.
            band.Set(x, y, White.WithAlpha(static_cast<std::uint8_t>(std::lround(200.0f * across * ends))));
        }
    }
    return band;
}

Image GlyphIcon(GlyphRenderer& glyphs, FontFace face, const std::string& utf8, int margin)
{
    Image icon(IconSize, IconSize);
    PaintCentred(icon, glyphs.RenderFitted(face, utf8, IconSize - 2 * margin, IconSize - 2 * margin));
    return icon;
}

Image SpeakerIcon()
{
    Image icon(IconSize, IconSize);
    FillRoundedRect(icon, {14, 36, 16, 24}, 3, White);
    // Starts at x = 28, inside the box that ends at 30, so the two parts join without a seam.
    FillPolygon(icon, {{28, 36}, {48, 18}, {48, 78}, {28, 60}}, White);
    StrokeArc(icon, 48, 48, 14, 6, -50, 50, White);
    StrokeArc(icon, 48, 48, 28, 6, -50, 50, White);
    return icon;
}

Image VibrationIcon()
{
    Image icon(IconSize, IconSize);
    StrokeRoundedRect(icon, {33, 14, 30, 68}, 6, 6, White);
    FillRoundedRect(icon, {43, 70, 10, 4}, 2, White);
    // The buzz: two short arcs on each side of the phone.
    for (const float radius : {23.0f, 32.0f})
    {
        StrokeArc(icon, 48, 48, radius, 5, -28, 28, White);
        // The mirror image of the arc above, 180 - 28 to 180 + 28. Even at its ends the inner arc
        // stays about 18 pixels out from the middle, clear of the phone's side at 15.
        StrokeArc(icon, 48, 48, radius, 5, 152, 208, White);
    }
    return icon;
}

Image BulbIcon()
{
    Image icon(IconSize, IconSize);
    FillDisc(icon, 48, 38, 24, White);
    // Begins inside the glass, which reaches down to 62, and narrows towards the bands.
    FillPolygon(icon, {{34, 50}, {62, 50}, {58, 68}, {38, 68}}, White);
    FillRoundedRect(icon, {37, 70, 22, 6}, 3, White);
    FillRoundedRect(icon, {40, 78, 16, 6}, 3, White);
    return icon;
}
} // namespace Tools::Atlas::UiArt
