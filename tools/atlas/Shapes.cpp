/*
 * Turns distances to a shape's edge into soft-edged paint. Each drawing function gives FillArea a
 * bounding box and a function that rates a pixel centre; FillArea clips the box to the picture and
 * blends the colour at that coverage. Rounded rectangles, filled or outlined, share
 * RoundedRectDistance, and discs measure from their centre.
 */
#include "tools/atlas/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Tools::Atlas
{
namespace
{
// The edge is spread over one pixel: a centre 0.5 inside is fully covered, one on the edge half,
// one 0.5 outside not at all.
float Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

template <typename CoverageAt>
void FillArea(Image& image, float x0, float y0, float x1, float y1, Rgba colour, CoverageAt coverageAt)
{
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(image.Width(), static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(image.Height(), static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y)
    {
        for (int x = left; x < right; ++x)
        {
            image.Blend(x, y, colour, coverageAt(x + 0.5f, y + 0.5f));
        }
    }
}
} // namespace

float RoundedRectDistance(const RectF& rect, float radius, float px, float py)
{
    const float hx = rect.W / 2;
    const float hy = rect.H / 2;
    // A radius larger than half the shorter side is cut to that half, which makes the ends round.
    const float r = std::min({radius, hx, hy});
    // Symmetry folds the point into one quarter, measured from the centre of the corner's arc. In
    // a 20 x 10 rectangle at the origin with radius 3, the point (20, 5) gives qx 3 and qy -2, so
    // the distance is 3 + 0 - 3 = 0, on the edge.
    const float qx = std::abs(px - (rect.X + hx)) - (hx - r);
    const float qy = std::abs(py - (rect.Y + hy)) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

void FillRoundedRect(Image& image, const RectF& rect, float radius, Rgba colour)
{
    FillArea(image, rect.X, rect.Y, rect.X + rect.W, rect.Y + rect.H, colour,
             [&](float px, float py) { return Coverage(RoundedRectDistance(rect, radius, px, py)); });
}

void StrokeRoundedRect(Image& image, const RectF& rect, float radius, float width, Rgba colour)
{
    const float half = width / 2;
    FillArea(image, rect.X, rect.Y, rect.X + rect.W, rect.Y + rect.H, colour,
             [&](float px, float py)
             {
                 const float d = RoundedRectDistance(rect, radius, px, py);
                 // The line covers distances from -width to 0, its middle at -half. With width 6,
                 // d = -3 is fully covered and both d = 0 and d = -6 are half covered.
                 return Coverage(std::abs(d + half) - half);
             });
}

void FillDisc(Image& image, float cx, float cy, float radius, Rgba colour)
{
    FillArea(image, cx - radius, cy - radius, cx + radius, cy + radius, colour,
             [&](float px, float py) { return Coverage(std::hypot(px - cx, py - cy) - radius); });
}
} // namespace Tools::Atlas
