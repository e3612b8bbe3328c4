#pragma once

// The pictures of the interface atlas, drawn white (or in greys) so that each UI image tints them
// with its own colour: rounded panels and buttons for 9-slicing, discs, the glint band that sweeps
// over a button, and the icons of the screens and popups. Sizes are pixels at UiPixelsPerUnit.

#include "tools/atlas/GlyphRenderer.h"
#include "tools/atlas/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace Tools::Atlas::UiArt
{
inline constexpr int IconSize = 96;

struct PointF
{
    float X = 0;
    float Y = 0;
};

// Anti-aliased fill of a simple polygon (even-odd rule), sampled 4 x 4 per pixel.
void FillPolygon(Image& image, const std::vector<PointF>& points, Rgba colour);
// An arc of a ring around (cx, cy): radius to the middle of its line, line width, and the angles
// (degrees, 0 to the right, counter-clockwise on screen) it spans.
void StrokeArc(Image& image, float cx, float cy, float radius, float width, float fromDegrees,
               float toDegrees, Rgba colour);

// A white rounded rectangle of the size, corner radius `radius`.
Image RoundedBox(int width, int height, float radius);
Image Disc(int size);
// A soft vertical band, brightest in the middle, fading to nothing at its sides and ends.
Image GlintBand(int width, int height);
// A glyph of DejaVu, as large as fits in the icon square less `margin` on each side, centred.
Image GlyphIcon(GlyphRenderer& glyphs, FontFace face, const std::string& utf8, int margin = 10);
Image SpeakerIcon();
Image VibrationIcon();
Image BulbIcon();
} // namespace Tools::Atlas::UiArt
