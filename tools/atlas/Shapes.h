#pragma once

// Anti-aliased shapes drawn from signed distances: rounded rectangles filled or outlined, and discs.
// Coordinates are pixels with (0, 0) the top-left corner of the picture; a pixel's centre is at +0.5.

#include "tools/atlas/Image.h"

namespace Tools::Atlas
{
struct RectF
{
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;
};

// Distance from (px, py) to the edge of the rounded rectangle: negative inside.
float RoundedRectDistance(const RectF& rect, float radius, float px, float py);

void FillRoundedRect(Image& image, const RectF& rect, float radius, Rgba colour);
// A line of `width` pixels running just inside the rectangle's edge.
void StrokeRoundedRect(Image& image, const RectF& rect, float radius, float width, Rgba colour);
void FillDisc(Image& image, float cx, float cy, float radius, Rgba colour);
} // namespace Tools::Atlas
