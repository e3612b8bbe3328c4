/*
 * Draws the card and pile sprites at the drawing resolution, shrinks them, packs them into one
 * picture and writes it with a JSON manifest. BuildCardAtlas covers the work in memory:
 * DrawCardSprites fills a list, then PackCardAtlas resizes each entry before asking for a layout,
 * since the rectangles must match the stored sizes. SaveCardAtlas does the file work and takes its
 * JSON from MakeManifest. Pivots are fractions and survive the shrinking, whereas slice borders
 * are pixel counts and are scaled with the picture.
 */
#include "tools/atlas/CardAtlas.h"

#include "tools/atlas/AtlasFiles.h"
#include "tools/atlas/CardArt.h"
#include "tools/atlas/CardDesign.h"

#include <algorithm>
#include <cmath>

namespace Tools::Atlas
{
namespace
{
using G = CardGeometry;

// The separator goes in only once the name has content, so empty leading parts leave no
// underscore: M, H and 7 give M_H_7.
std::string Join(std::initializer_list<std::string_view> parts)
{
    std::string name;
    for (std::string_view part : parts)
    {
        if (!name.empty())
        {
            name += '_';
        }
        name += part;
    }
    return name;
}

Sprite Centred(std::string name, SpriteGroup group, Image picture)
{
    return Sprite{std::move(name), group, std::move(picture), 0.5f, 0.5f, std::nullopt};
}

// Converts drawing pixels to stored pixels, rounding halves away from zero: 24 gives 24 * 100 /
// 160 = 15, and 60 gives 37.5, stored as 38.
int Stored(int drawnPixels)
{
    return static_cast<int>(
        std::lround(static_cast<double>(drawnPixels) * G::StoredPixelsPerUnit / G::PixelsPerUnit));
}

// The sprite at the stored resolution; its pivot, a fraction of its size, stays where it was.
void Shrink(Sprite& sprite)
{
    // A very thin sprite could round to zero, so each side keeps at least one pixel.
    sprite.Picture = sprite.Picture.Resized(std::max(1, Stored(sprite.Picture.Width())),
                                            std::max(1, Stored(sprite.Picture.Height())));
    if (sprite.Border)
    {
        sprite.Border = SliceBorder{Stored(sprite.Border->Left), Stored(sprite.Border->Right),
                                    Stored(sprite.Border->Top), Stored(sprite.Border->Bottom)};
    }
}

// Whatever is not Card is written as "pile", so a further group would need its own case here.
const char* GroupName(SpriteGroup group)
{
    return group == SpriteGroup::Card ? "card" : "pile";
}
} // namespace

std::vector<Sprite> DrawCardSprites(GlyphRenderer& glyphs)
{
    CardArt art(glyphs);
    std::vector<Sprite> sprites;
    sprites.push_back(Centred("BG_U", SpriteGroup::Card, art.FaceBackground()));
    sprites.push_back(Centred("Card_Back", SpriteGroup::Card, art.Back()));

    // The rank in the corners only depends on the colour: one sprite serves both suits of a colour.
    for (const auto& [colourCode, ink] : {std::pair{"R", Palette::Red}, std::pair{"B", Palette::Black}})
    {
        for (const RankDesign& rank : RankDesigns)
        {
            sprites.push_back(
                Centred(Join({"TL", colourCode, rank.Code}), SpriteGroup::Card, art.TopRank(rank, ink)));
            sprites.push_back(
                Centred(Join({"BR", colourCode, rank.Code}), SpriteGroup::Card, art.BottomRank(rank, ink)));
        }
    }
    for (const SuitDesign& suit : SuitDesigns)
    {
        sprites.push_back(Centred(Join({"TR", suit.Code}), SpriteGroup::Card, art.TopSuit(suit)));
        sprites.push_back(Centred(Join({"BL", suit.Code}), SpriteGroup::Card, art.BottomSuit(suit)));
    }

    // The middle picture sits below the top marks, but the card skin puts its anchor at the card's
    // centre: the pivot says where that centre falls on the sprite.
    const float centreFromMiddleTop = G::CardHeight / 2.0f - G::MiddleTop;
    // The card is 296 high and the middle starts at 100, so the centre lies 48 pixels down a
    // 184-pixel sprite. Pivots count from the bottom, hence 1 - 48 / 184, about 0.74.
    const float middlePivotY = 1.0f - centreFromMiddleTop / G::MiddleHeight;
    const float middlePivotX = (G::CardWidth / 2.0f - G::MiddleLeft) / G::MiddleWidth;
    for (const SuitDesign& suit : SuitDesigns)
    {
        for (const RankDesign& rank : RankDesigns)
        {
            sprites.push_back(Sprite{Join({"M", suit.Code, rank.Code}), SpriteGroup::Card,
                                     art.Middle(rank, suit), middlePivotX, middlePivotY, std::nullopt});
        }
    }

    sprites.push_back(Centred("Placeholder_Desk", SpriteGroup::Pile, art.Placeholder("K")));
    sprites.push_back(Centred("Placeholder_Foundation", SpriteGroup::Pile, art.Placeholder("A")));
    sprites.push_back(Centred("Placeholder_Stock", SpriteGroup::Pile, art.Placeholder("\u21BB")));
    sprites.push_back(Centred("Placeholder_Waste", SpriteGroup::Pile, art.Placeholder("")));
    // Anchored at its top edge: a tableau highlight grows downwards with the pile.
    constexpr int Border = CardArt::HighlightBorder;
    sprites.push_back(Sprite{"Highlight", SpriteGroup::Pile, art.Highlight(), 0.5f, 1.0f,
                             SliceBorder{Border, Border, Border, Border}});
    return sprites;
}

// Takes the list by value so that it can resize the pictures in place and move the names out.
CardAtlas PackCardAtlas(std::vector<Sprite> sprites)
{
    std::vector<PixelSize> sizes;
    sizes.reserve(sprites.size());
    for (Sprite& sprite : sprites)
    {
        Shrink(sprite);
        sizes.push_back({sprite.Picture.Width(), sprite.Picture.Height()});
    }
    // The loop below pairs rectangles with sprites by index, so the layout has to keep the order
    // of sizes.
    const PackedLayout layout = PackShelves(sizes, AtlasWidth, AtlasPadding);

    CardAtlas atlas{Image(layout.Width, layout.Height), G::StoredPixelsPerUnit, {}};
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        atlas.Picture.Copy(sprites[i].Picture, layout.Rects[i].X, layout.Rects[i].Y);
        atlas.Entries.push_back({std::move(sprites[i].Name), sprites[i].Group, layout.Rects[i],
                                 sprites[i].PivotX, sprites[i].PivotY, sprites[i].Border});
    }
    return atlas;
}

// The renderer has to live through the drawing because CardArt is built on a reference to it.
CardAtlas BuildCardAtlas(const std::filesystem::path& fontDirectory)
{
    GlyphRenderer glyphs(fontDirectory);
    return PackCardAtlas(DrawCardSprites(glyphs));
}

nlohmann::ordered_json MakeManifest(const CardAtlas& atlas)
{
    nlohmann::ordered_json manifest;
    manifest["image"] = AtlasImageFile;
    manifest["width"] = atlas.Picture.Width();
    manifest["height"] = atlas.Picture.Height();
    manifest["pixelsPerUnit"] = atlas.PixelsPerUnit;
    // Both operands are drawing sizes, so they are divided by G::PixelsPerUnit and not by the
    // atlas's stored value: 200 / 160 = 1.25 and 296 / 160 = 1.85.
    manifest["cardSize"] = {{"x", static_cast<double>(G::CardWidth) / G::PixelsPerUnit},
                            {"y", static_cast<double>(G::CardHeight) / G::PixelsPerUnit}};
    manifest["rectOrigin"] = "top-left";
    manifest["pivotOrigin"] = "bottom-left";
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const AtlasEntry& entry : atlas.Entries)
    {
        sprites.push_back(SpriteManifestEntry(entry.Name, GroupName(entry.Group), entry.Rect, entry.PivotX,
                                              entry.PivotY, atlas.PixelsPerUnit, entry.Border));
    }
    manifest["sprites"] = std::move(sprites);
    return manifest;
}

void SaveCardAtlas(const CardAtlas& atlas, const std::filesystem::path& directory)
{
    try
    {
        // The folder comes before the files, and the picture before the manifest: if the manifest
        // fails, the new PNG is already on disk.
        CreateFolder(directory);
        WritePng(atlas.Picture, directory / AtlasImageFile);
        WriteManifest(MakeManifest(atlas), directory / AtlasManifestFile);
    }
    catch (const AtlasFileError& error)
    {
        // File errors reach the caller as one type with their message kept; other exceptions pass
        // through unchanged.
        throw AtlasWriteError(error.what());
    }
}
} // namespace Tools::Atlas
