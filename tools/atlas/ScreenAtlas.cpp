#include "tools/atlas/ScreenAtlas.h"

#include "tools/atlas/CardDesign.h"
#include "tools/atlas/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tools::Atlas
{
namespace
{
using G = CardGeometry;

// Sizes in drawing pixels (160 a world unit). The plates are drawn at the size they are shown at
// (in world units), so that they are drawn whole, each in one piece.
constexpr float Unit = static_cast<float>(G::PixelsPerUnit);
constexpr int IconSize = 112;
constexpr int GlintWidth = 96;
constexpr int GlintHeight = 256;
constexpr int SparkSize = 64;

Sprite Centred(std::string name, Image picture)
{
    return Sprite{std::move(name), SpriteGroup::Screen, std::move(picture), 0.5f, 0.5f, std::nullopt};
}

void PaintMaskCentred(Image& image, const Mask& mask, float cx, float cy, Rgba colour)
{
    image.Paint(mask, static_cast<int>(std::lround(cx - mask.Width() / 2.0f)),
                static_cast<int>(std::lround(cy - mask.Height() / 2.0f)), colour);
}

// A white plate of width x height world units with rounded corners of `radius`, and, for the
// chooser's panel, a soft shadow under it.
Image Plate(float width, float height, float radius, bool shadow = false)
{
    const int margin = shadow ? 10 : 1;
    const int w = static_cast<int>(width * Unit) + 2 * margin;
    const int h = static_cast<int>(height * Unit) + 2 * margin;
    Image plate(w, h);
    const RectF body{static_cast<float>(margin), static_cast<float>(margin), width * Unit, height * Unit};
    if (shadow)
    {
        const RectF below{body.X, body.Y + 5, body.W, body.H};
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const float d = RoundedRectDistance(below, radius * Unit, x + 0.5f, y + 0.5f);
                if (d > 0)
                {
                    plate.Blend(x, y, {0, 0, 0, 255}, std::clamp(1.0f - d / margin, 0.0f, 1.0f) * 0.35f);
                }
            }
        }
    }
    FillRoundedRect(plate, body, radius * Unit, Palette::White);
    return plate;
}

Image Glint()
{
    Image band(GlintWidth, GlintHeight);
    for (int y = 0; y < GlintHeight; ++y)
    {
        for (int x = 0; x < GlintWidth; ++x)
        {
            // Brightest along the middle line, slanted, fading to both sides and both ends.
            const float slant = (static_cast<float>(y) / GlintHeight - 0.5f) * GlintWidth * 0.5f;
            const float across = std::abs(x + 0.5f - GlintWidth / 2.0f - slant) / (GlintWidth / 2.0f);
            const float along = std::abs(y + 0.5f - GlintHeight / 2.0f) / (GlintHeight / 2.0f);
            const float coverage = std::pow(std::clamp(1.0f - across, 0.0f, 1.0f), 1.6f) *
                                   std::clamp(1.0f - along * along, 0.0f, 1.0f) * 0.85f;
            band.Blend(x, y, Palette::White, coverage);
        }
    }
    return band;
}

Image GlyphIcon(GlyphRenderer& glyphs, const std::string& glyph, float share)
{
    Image icon(IconSize, IconSize);
    const int box = static_cast<int>(IconSize * share);
    const Mask ink = glyphs.RenderFitted(FontFace::SansBold, glyph, box, box);
    PaintMaskCentred(icon, ink, IconSize / 2.0f, IconSize / 2.0f, Palette::White);
    return icon;
}

// A light bulb: a round glass, a neck and two bands of the screw, with three short rays.
Image BulbIcon()
{
    Image icon(IconSize, IconSize);
    const float cx = IconSize / 2.0f;
    FillDisc(icon, cx, 46, 26, Palette::White);
    FillRoundedRect(icon, {cx - 14, 60, 28, 20}, 4, Palette::White);
    FillRoundedRect(icon, {cx - 13, 83, 26, 7}, 3, Palette::White);
    FillRoundedRect(icon, {cx - 10, 93, 20, 7}, 3, Palette::White);
    for (const float angle : {-55.0f, 0.0f, 55.0f})
    {
        const float radians = (angle - 90.0f) * 3.14159265f / 180.0f;
        for (float r = 33.0f; r < 44.0f; r += 0.5f)
        {
            FillDisc(icon, cx + std::cos(radians) * r, 46 + std::sin(radians) * r, 3.0f, Palette::White);
        }
    }
    // The glass's shine.
    FillDisc(icon, cx - 9, 38, 6, Rgba{255, 236, 150, 255});
    return icon;
}

Image Spark()
{
    Image spark(SparkSize, SparkSize);
    const float c = SparkSize / 2.0f;
    for (int y = 0; y < SparkSize; ++y)
    {
        for (int x = 0; x < SparkSize; ++x)
        {
            const float dx = std::abs(x + 0.5f - c) / c;
            const float dy = std::abs(y + 0.5f - c) / c;
            // Four points along the axes and a round glow at the heart.
            const float star = std::clamp(1.0f - (std::sqrt(dx) + std::sqrt(dy)) * 0.85f, 0.0f, 1.0f);
            const float glow = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) * 2.2f, 0.0f, 1.0f);
            spark.Blend(x, y, Palette::White, std::clamp(star * 2.0f + glow, 0.0f, 1.0f));
        }
    }
    return spark;
}
} // namespace

std::vector<Sprite> DrawScreenSprites(GlyphRenderer& glyphs)
{
    std::vector<Sprite> sprites;
    sprites.push_back(Centred("BarButton", Plate(2.6f, 1.32f, 0.2f)));
    sprites.push_back(Centred("WideButton", Plate(4.2f, 1.1f, 0.3f)));
    sprites.push_back(Centred("ChooserButton", Plate(5.4f, 1.15f, 0.22f)));
    sprites.push_back(Centred("Panel", Plate(6.6f, 4.8f, 0.32f, true)));
    sprites.push_back(Centred("Glint", Glint()));
    sprites.push_back(Centred("Icon_Undo", GlyphIcon(glyphs, "\u21B6", 0.85f)));
    sprites.push_back(Centred("Icon_Hint", BulbIcon()));
    sprites.push_back(Centred("Icon_Auto", GlyphIcon(glyphs, "\u26A1", 0.8f)));
    sprites.push_back(Centred("Icon_Play", GlyphIcon(glyphs, "\u25B6", 0.62f)));
    sprites.push_back(Centred("Spark", Spark()));
    return sprites;
}

CardAtlas BuildScreenAtlas(const std::filesystem::path& fontDirectory)
{
    GlyphRenderer glyphs(fontDirectory);
    return PackCardAtlas(DrawScreenSprites(glyphs));
}
} // namespace Tools::Atlas
