/*
 * Stores masks and pictures as flat rows from the top down and does the pixel arithmetic on them.
 * Painting runs from Paint through Blend, which reads the old pixel with At, mixes, and writes
 * with Set, while Copy goes straight to Set. Both Resized methods hand AverageAreas a pair of
 * callbacks that share running sums. At and Set index without a bounds check, so Blend and Copy
 * clip for themselves and other callers must stay inside the picture.
 */
#include "tools/atlas/Image.h"

#include <algorithm>
#include <cmath>

namespace Tools::Atlas
{
namespace
{
// The same picture turned half a turn; T is a Mask or an Image.
template <typename T> T TurnedHalf(const T& source)
{
    T turned(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y)
    {
        for (int x = 0; x < source.Width(); ++x)
        {
            turned.Set(source.Width() - 1 - x, source.Height() - 1 - y, source.At(x, y));
        }
    }
    return turned;
}

// Area averaging from a source of sourceWidth x sourceHeight onto width x height: for every new pixel
// (x, y), add(ix, iy, weight) is called for each source pixel it covers, weight being the covered
// area, then finish(x, y, area) with the whole area of one new pixel in source pixels.
template <typename Add, typename Finish>
void AverageAreas(int sourceWidth, int sourceHeight, int width, int height, Add add, Finish finish)
{
    const double sx = static_cast<double>(sourceWidth) / width;
    const double sy = static_cast<double>(sourceHeight) / height;
    for (int y = 0; y < height; ++y)
    {
        const double y0 = y * sy;
        const double y1 = y0 + sy;
        for (int x = 0; x < width; ++x)
        {
            const double x0 = x * sx;
            const double x1 = x0 + sx;
            // Rounding up takes in a source pixel that is only partly covered, and the min keeps a
            // rounding error in y1 from reaching past the last row. Shrinking 10 pixels to 4 gives
            // a step of 2.5: new pixel 1 spans 2.5 to 5 and takes half of source pixel 2 and the
            // whole of 3 and 4.
            for (int iy = static_cast<int>(y0); iy < std::min(sourceHeight, static_cast<int>(std::ceil(y1)));
                 ++iy)
            {
                const double wy = std::min<double>(iy + 1, y1) - std::max<double>(iy, y0);
                for (int ix = static_cast<int>(x0);
                     ix < std::min(sourceWidth, static_cast<int>(std::ceil(x1))); ++ix)
                {
                    add(ix, iy, (std::min<double>(ix + 1, x1) - std::max<double>(ix, x0)) * wy);
                }
            }
            finish(x, y, sx * sy);
        }
    }
}
} // namespace
Mask::Mask(int width, int height)
    : _width(width), _height(height), _coverage(static_cast<std::size_t>(width) * height, 0.0f)
{
}

Mask Mask::Rotated180() const
{
    return TurnedHalf(*this);
}

Mask Mask::Resized(int width, int height) const
{
    Mask result(width, height);
    // Shared by both callbacks: finish comes after the last add of one new pixel and before the
    // first of the next, so it must clear the sum.
    double sum = 0;
    AverageAreas(
        _width, _height, width, height, [&](int ix, int iy, double weight) { sum += weight * At(ix, iy); },
        [&](int x, int y, double area)
        {
            result.Set(x, y, static_cast<float>(sum / area));
            sum = 0;
        });
    return result;
}

// Zero bytes mean alpha 0, unlike a default Rgba, which is opaque.
Image::Image(int width, int height)
    : _width(width), _height(height), _bytes(static_cast<std::size_t>(width) * height * 4, 0)
{
}

Rgba Image::At(int x, int y) const
{
    const auto* p = &_bytes[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba colour)
{
    auto* p = &_bytes[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = colour.R;
    p[1] = colour.G;
    p[2] = colour.B;
    p[3] = colour.A;
}

void Image::Blend(int x, int y, Rgba colour, float coverage)
{
    // Paint relies on this test to clip a mask that hangs over the picture's edge.
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0.0f)
    {
        return;
    }
    // White at coverage 0.5 over opaque black gives sa 0.5 and oa 1, so each channel becomes
    // 127.5, rounded to 128. Over a transparent pixel oa is 0.5 and the channels stay 255 with
    // alpha 128.
    const float sa = std::min(coverage, 1.0f) * (colour.A / 255.0f);
    const Rgba dst = At(x, y);
    const float da = dst.A / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // A fully transparent colour on a transparent pixel ends here; mix would otherwise divide by
    // zero.
    if (oa <= 0.0f)
    {
        return;
    }
    // Straight-alpha "over": a colour laid on a transparent pixel keeps its own colour, so soft
    // edges of glyphs do not darken into a halo.
    const auto mix = [&](std::uint8_t s, std::uint8_t d)
    {
        const float v = (s * sa + d * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    Set(x, y,
        {mix(colour.R, dst.R), mix(colour.G, dst.G), mix(colour.B, dst.B),
         static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L))});
}

void Image::Paint(const Mask& mask, int x, int y, Rgba colour)
{
    for (int my = 0; my < mask.Height(); ++my)
    {
        for (int mx = 0; mx < mask.Width(); ++mx)
        {
            Blend(x + mx, y + my, colour, mask.At(mx, my));
        }
    }
}

void Image::Copy(const Image& source, int x, int y)
{
    for (int sy = 0; sy < source.Height(); ++sy)
    {
        for (int sx = 0; sx < source.Width(); ++sx)
        {
            const int tx = x + sx;
            const int ty = y + sy;
            if (tx >= 0 && ty >= 0 && tx < _width && ty < _height)
            {
                Set(tx, ty, source.At(sx, sy));
            }
        }
    }
}

Image Image::Rotated180() const
{
    return TurnedHalf(*this);
}

Image Image::Resized(int width, int height) const
{
    Image result(width, height);
    double r = 0, g = 0, b = 0, a = 0;
    AverageAreas(
        _width, _height, width, height,
        [&](int ix, int iy, double area)
        {
            // Alpha joins the weight of the colours. Opaque white and a transparent pixel averaged
            // into one give r / a = 255, still white, and a / area = 255 / 2, rounded to alpha
            // 128.
            const Rgba p = At(ix, iy);
            const double weight = area * p.A;
            r += weight * p.R;
            g += weight * p.G;
            b += weight * p.B;
            a += weight;
        },
        [&](int x, int y, double area)
        {
            const auto channel = [](double value)
            { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
            // Where no source pixel has any alpha there is no colour to divide out, and the new
            // pixel keeps its transparent zeros.
            if (a > 0.0)
            {
                result.Set(x, y, {channel(r / a), channel(g / a), channel(b / a), channel(a / area)});
            }
            r = g = b = a = 0;
        });
    return result;
}
} // namespace Tools::Atlas
