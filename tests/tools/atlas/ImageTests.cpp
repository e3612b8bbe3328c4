#include "tools/atlas/Image.h"

#include <gtest/gtest.h>

namespace
{
using Tools::Atlas::Image;
using Tools::Atlas::Rgba;

// A 4x2 picture: an opaque red left half beside a transparent black (all zero) right half, and an
// opaque white column at the very right of the second row.
Image Sample()
{
    Image image(4, 2);
    for (int y = 0; y < 2; ++y)
    {
        image.Set(0, y, {200, 20, 40, 255});
        image.Set(1, y, {200, 20, 40, 255});
    }
    image.Set(3, 1, {255, 255, 255, 255});
    return image;
}

struct ResizeCase
{
    const char* Name;
    int Width, Height;
    int X, Y;
    Rgba Expected;
};

const ResizeCase ResizeCases[] = {
    // Area averages; colours weighted by alpha, so the transparent half lends the red no black.
    {"HalvedOpaquePart", 2, 1, 0, 0, {200, 20, 40, 255}},
    {"HalvedEdgeWithWhite", 2, 1, 1, 0, {255, 255, 255, 64}},
    {"RedAndWhiteOverTransparent", 1, 1, 0, 0, {211, 67, 83, 159}},
    {"SameSizeKeepsPixels", 4, 2, 1, 1, {200, 20, 40, 255}},
    {"StretchedKeepsTransparentPixelsEmpty", 8, 2, 5, 0, {0, 0, 0, 0}},
};

class ImageResize : public testing::TestWithParam<ResizeCase>
{
};

TEST_P(ImageResize, AveragesTheCoveredAreaByAlpha)
{
    const ResizeCase& c = GetParam();
    const Image resized = Sample().Resized(c.Width, c.Height);
    ASSERT_EQ(resized.Width(), c.Width);
    ASSERT_EQ(resized.Height(), c.Height);
    const Rgba p = resized.At(c.X, c.Y);
    EXPECT_NEAR(p.R, c.Expected.R, 1);
    EXPECT_NEAR(p.G, c.Expected.G, 1);
    EXPECT_NEAR(p.B, c.Expected.B, 1);
    EXPECT_NEAR(p.A, c.Expected.A, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageResize, testing::ValuesIn(ResizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });
} // namespace
