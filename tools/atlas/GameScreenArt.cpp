/*
 * Computes one 64-pixel white sprite pixel by pixel, its shape given by the blend strength, and
 * returns it as a one-entry list.
 */
#include "tools/atlas/GameScreenArt.h"

#include "tools/atlas/CardDesign.h"

#include <algorithm>
#include <cmath>

namespace Tools::Atlas
{
namespace
{
constexpr int SparkSize = 64;

Image Spark()
{
    Image spark(SparkSize, SparkSize);
    const float c = SparkSize / 2.0f;
    for (int y = 0; y < SparkSize; ++y)
    {
        for (int x = 0; x < SparkSize; ++x)
        {
            // The half pixel measures from pixel centres, which keeps the star symmetrical;
            // offsets run from near 0 to near 1.
            const float dx = std::abs(x + 0.5f - c) / c;
            const float dy = std::abs(y + 0.5f - c) / c;
            // Four points along the axes and a round glow at the heart.
            const float star = std::clamp(1.0f - (std::sqrt(dx) + std::sqrt(dy)) * 0.85f, 0.0f, 1.0f);
            // Reaches zero at 1 / 2.2 of the half-width, about 14.5 pixels from the centre.
            const float glow = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) * 2.2f, 0.0f, 1.0f);
            spark.Blend(x, y, Palette::White, std::clamp(star * 2.0f + glow, 0.0f, 1.0f));
        }
    }
    return spark;
}
} // namespace

std::vector<Sprite> DrawGameScreenSprites()
{
    return {Sprite{"Spark", SpriteGroup::Card, Spark(), 0.5f, 0.5f, std::nullopt}};
}
} // namespace Tools::Atlas
