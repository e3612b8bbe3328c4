#pragma once

// An RGBA picture with straight (not premultiplied) alpha, the canvas every atlas sprite is drawn on,
// and a coverage mask (0..1 per pixel) that glyphs and shapes are painted through.

#include <cstdint>
#include <vector>

namespace Tools::Atlas
{
struct Rgba
{
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {R, G, B, alpha}; }
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

class Mask
{
  public:
    Mask() = default;
    Mask(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    float At(int x, int y) const { return _coverage[static_cast<std::size_t>(y) * _width + x]; }
    void Set(int x, int y, float coverage) { _coverage[static_cast<std::size_t>(y) * _width + x] = coverage; }

    // The same mask turned half a turn, as the lower half of a card shows its marks.
    Mask Rotated180() const;
    // Resampled to another size by averaging the area each new pixel covers.
    Mask Resized(int width, int height) const;

  private:
    int _width = 0;
    int _height = 0;
    std::vector<float> _coverage;
};

class Image
{
  public:
    Image() = default;
    Image(int width, int height); // fully transparent

    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba colour);
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

    // Lays `colour` with `coverage` (0..1) over the pixel; points outside the picture are ignored.
    void Blend(int x, int y, Rgba colour, float coverage);
    // Paints `colour` through `mask`, the mask's top-left corner at (x, y).
    void Paint(const Mask& mask, int x, int y, Rgba colour);
    // Copies `source` unchanged (no blending) with its top-left corner at (x, y).
    void Copy(const Image& source, int x, int y);
    Image Rotated180() const;
    // Resampled to another size by averaging the area each new pixel covers, colours weighted by
    // their alpha so that transparent pixels lend an edge no colour.
    Image Resized(int width, int height) const;

  private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};
} // namespace Tools::Atlas
