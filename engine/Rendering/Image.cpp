/*
 * Keeps pixels in one array, row after row, with pixel (x, y) at y * width + x; access to a single
 * pixel is checked and throws outside the image, while filling clips instead.
 */
#include "engine/Rendering/Image.h"

#include <algorithm>
#include <string>

namespace Engine::Rendering
{
Image::Image(int width, int height, Rgba8 fill) : _width(width), _height(height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Image size must not be negative");
    // Both factors are widened before multiplying, so the pixel count of a large picture does not
    // overflow int.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Image::Check(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside a " + std::to_string(_width) + "x" + std::to_string(_height) +
                                " image");
}

Rgba8 Image::GetPixel(int x, int y) const
{
    Check(x, y);
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

void Image::SetPixel(int x, int y, Rgba8 color)
{
    Check(x, y);
    _pixels[static_cast<std::size_t>(y) * _width + x] = color;
}

void Image::FillRect(int x, int y, int width, int height, Rgba8 color)
{
    // Edges are clamped to the image: in one 10 pixels wide, x = -2 with width 5 gives x0 = 0 and
    // x1 = 3.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(_width, x + width);
    const int y1 = std::min(_height, y + height);
    for (int row = y0; row < y1; ++row)
        std::fill(_pixels.begin() + row * _width + x0, _pixels.begin() + row * _width + x1, color);
}
} // namespace Engine::Rendering
