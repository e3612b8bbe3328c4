#include "Game/Extensions/LayerMaskExtensions.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Scene::LayerMask;
using Vantrel::Game::Extensions::LayerMaskExtensions;

TEST(LayerMaskExtensions, RemoveThenAddRestoresTheBit)
{
    const LayerMask everything = LayerMask::Everything();
    const LayerMask without = LayerMaskExtensions::Remove(everything, 8);
    EXPECT_FALSE(without.Contains(8));
    EXPECT_TRUE(without.Contains(9));
    EXPECT_EQ(LayerMaskExtensions::Add(without, 8), everything);
}

TEST(LayerMaskExtensions, IndexesCountModulo32)
{
    EXPECT_EQ(LayerMaskExtensions::Only(5).Bits, 32u);
    EXPECT_EQ(LayerMaskExtensions::Only(37).Bits, 32u);
    // A missing layer's -1 lands on layer 31; LayerMasks refuses to hand one out in the first place.
    EXPECT_EQ(LayerMaskExtensions::Only(-1).Bits, 1u << 31);
    EXPECT_EQ(LayerMaskExtensions::Remove(LayerMask{0b110}, 33).Bits, 0b100u);
}
} // namespace
