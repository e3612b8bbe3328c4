#pragma once

// Places rectangles side by side on shelves of an atlas of fixed width, tallest first, with a gap of
// transparent pixels around each so that filtering never mixes two sprites.

#include <stdexcept>
#include <vector>

namespace Tools::Atlas
{
struct PixelRect
{
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

struct PixelSize
{
    int W = 0;
    int H = 0;
};

struct PackedLayout
{
    int Width = 0;
    int Height = 0;
    std::vector<PixelRect> Rects; // in the order of the sizes given
};

// Throws std::invalid_argument when a size is empty or too wide for the atlas.
PackedLayout PackShelves(const std::vector<PixelSize>& sizes, int atlasWidth, int padding);
} // namespace Tools::Atlas
