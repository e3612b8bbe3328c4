/*
 * Runs the shelf packer with a sheet width of 40 and a padding of 2, checking the gaps it leaves,
 * the order of its results and the sizes it rejects.
 */
#include "tools/atlas/AtlasPacker.h"

#include <gtest/gtest.h>

namespace
{
using Tools::Atlas::PackShelves;
using Tools::Atlas::PixelSize;

TEST(AtlasPacker, KeepsThePaddingBetweenSpritesAndFromTheEdges)
{
    // The 30 wide sprite cannot share a row with a 10 wide one, since 2 + 10 + 2 + 30 + 2 = 46
    // exceeds 40, so this input needs more than one shelf.
    const auto layout = PackShelves({{10, 10}, {10, 20}, {30, 5}}, 40, 2);
    ASSERT_EQ(layout.Rects.size(), 3u);
    for (std::size_t i = 0; i < layout.Rects.size(); ++i)
    {
        const auto& a = layout.Rects[i];
        EXPECT_GE(a.X, 2);
        EXPECT_GE(a.Y, 2);
        EXPECT_LE(a.X + a.W + 2, layout.Width);
        EXPECT_LE(a.Y + a.H + 2, layout.Height);
        for (std::size_t j = i + 1; j < layout.Rects.size(); ++j)
        {
            const auto& b = layout.Rects[j];
            const bool apart =
                a.X + a.W + 2 <= b.X || b.X + b.W + 2 <= a.X || a.Y + a.H + 2 <= b.Y || b.Y + b.H + 2 <= a.Y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Sizes come back in the order given.
    EXPECT_EQ(layout.Rects[1].H, 20);
    EXPECT_EQ(layout.Rects[2].W, 30);
}

TEST(AtlasPacker, RefusesSpritesThatCannotBePlaced)
{
    // A width of 37 needs 37 + 2 + 2 = 41 pixels, one too many; the others have a zero or negative
    // side.
    const std::vector<std::vector<PixelSize>> cases{{{37, 4}}, {{0, 4}}, {{4, -1}}};
    for (const auto& sizes : cases)
    {
        EXPECT_THROW(PackShelves(sizes, 40, 2), std::invalid_argument) << sizes[0].W << "x" << sizes[0].H;
    }
}
} // namespace
