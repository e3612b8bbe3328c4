/*
 * Builds the interface atlas in stages: draw the sprites, pack them into one picture, describe it
 * in a manifest and save both. BuildUiAtlas draws the kit shapes and then the popup icons, and
 * that order carries through to the entries and the manifest. Packing ties each sprite to its
 * rectangle by index alone. SaveUiAtlas works on a finished atlas, so drawing and packing can run
 * without writing anything.
 */
#include "tools/atlas/UiAtlas.h"

#include "tools/atlas/AtlasFiles.h"
#include "tools/atlas/Shapes.h"
#include "tools/atlas/UiArt.h"

namespace Tools::Atlas
{
namespace
{
constexpr int Padding = 2;
constexpr int Width = 1024;

Sprite Plain(std::string name, Image picture)
{
    // The group given here goes no further: PackUiAtlas does not carry it into the entries, and
    // the manifest writes "ui" for each sprite.
    return Sprite{std::move(name), SpriteGroup::Card, std::move(picture), 0.5f, 0.5f, std::nullopt};
}

Sprite Sliced(std::string name, Image picture, SliceBorder border)
{
    return Sprite{std::move(name), SpriteGroup::Card, std::move(picture), 0.5f, 0.5f, border};
}
} // namespace

// These shapes need no font, so the renderer is left unused.
std::vector<Sprite> DrawUiKitSprites(GlyphRenderer&)
{
    std::vector<Sprite> sprites;
    // Corners of 0.3 units; the middle row and column stretch.
    constexpr int Corner = 38;
    // The picture is 2 * 38 + 4 = 80 pixels square. Borders of 39 hold the whole curve of 38 and
    // leave 2 straight pixels in the middle to stretch; a border below 38 would stretch part of
    // the curve.
    sprites.push_back(Sliced("Panel", UiArt::RoundedBox(2 * Corner + 4, 2 * Corner + 4, Corner),
                             {Corner + 1, Corner + 1, Corner + 1, Corner + 1}));
    Image outline(2 * Corner + 4, 2 * Corner + 4);
    // Same size, radius and borders as Panel, so the outline lies exactly along its edge when both
    // are shown at one size.
    StrokeRoundedRect(outline, {0, 0, 2.0f * Corner + 4, 2.0f * Corner + 4}, Corner, 6, {255, 255, 255, 255});
    sprites.push_back(
        Sliced("PanelOutline", std::move(outline), {Corner + 1, Corner + 1, Corner + 1, Corner + 1}));
    // Round ends on a button 0.75 units high.
    constexpr int Half = 48;
    // A radius of half the height makes the ends semicircles. The picture is 100 x 96: borders of
    // 49 leave 2 columns to stretch, and borders of 47 leave 2 rows, where 48 would leave none.
    sprites.push_back(Sliced("Pill", UiArt::RoundedBox(2 * Half + 4, 2 * Half, Half),
                             {Half + 1, Half + 1, Half - 1, Half - 1}));
    sprites.push_back(Plain("Disc", UiArt::Disc(UiArt::IconSize)));
    sprites.push_back(Plain("Glint", UiArt::GlintBand(40, 128)));
    return sprites;
}

std::vector<Sprite> DrawPopupSprites(GlyphRenderer& glyphs)
{
    using UiArt::GlyphIcon;
    std::vector<Sprite> sprites;
    // The last argument is the margin: 20 leaves a box of 96 - 40 = 56 pixels for the ink, while
    // the 6 used for the star leaves 84.
    sprites.push_back(Plain("Icon_Close", GlyphIcon(glyphs, FontFace::SansBold, "\u2715", 20)));
    sprites.push_back(Plain("Icon_Prev", GlyphIcon(glyphs, FontFace::Sans, "\u25C0", 20)));
    sprites.push_back(Plain("Icon_Next", GlyphIcon(glyphs, FontFace::Sans, "\u25B6", 20)));
    sprites.push_back(Plain("Icon_Settings", GlyphIcon(glyphs, FontFace::Sans, "\u2699", 8)));
    sprites.push_back(Plain("Icon_Music", GlyphIcon(glyphs, FontFace::Sans, "\u266B", 14)));
    sprites.push_back(Plain("Icon_Sound", UiArt::SpeakerIcon()));
    sprites.push_back(Plain("Icon_Vibration", UiArt::VibrationIcon()));
    sprites.push_back(Plain("Icon_Info", GlyphIcon(glyphs, FontFace::SerifBold, "i", 18)));
    sprites.push_back(Plain("Icon_Tutorial", GlyphIcon(glyphs, FontFace::SansBold, "?", 16)));
    sprites.push_back(Plain("Icon_Star", GlyphIcon(glyphs, FontFace::Sans, "\u2605", 6)));
    sprites.push_back(Plain("Icon_Hand", GlyphIcon(glyphs, FontFace::Sans, "\u261D", 6)));
    sprites.push_back(Plain("Icon_Arrow", GlyphIcon(glyphs, FontFace::SansBold, "\u2192", 8)));
    sprites.push_back(Plain("Icon_Cycle", GlyphIcon(glyphs, FontFace::SansBold, "\u21BB", 10)));
    sprites.push_back(Plain("Icon_Undo", GlyphIcon(glyphs, FontFace::SansBold, "\u21B6", 10)));
    sprites.push_back(Plain("Icon_Hint", UiArt::BulbIcon()));
    sprites.push_back(Plain("Icon_AutoComplete", GlyphIcon(glyphs, FontFace::SansBold, "\u21C8", 10)));
    return sprites;
}

UiAtlas PackUiAtlas(std::vector<Sprite> sprites)
{
    std::vector<PixelSize> sizes;
    sizes.reserve(sprites.size());
    for (const Sprite& sprite : sprites)
    {
        sizes.push_back({sprite.Picture.Width(), sprite.Picture.Height()});
    }
    // Rects must answer to sizes in the same order, since the loop below pairs rectangle i with
    // sprite i.
    const PackedLayout layout = PackShelves(sizes, Width, Padding);
    UiAtlas atlas{Image(layout.Width, layout.Height), {}};
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        // Copied without blending, so soft edges keep their alpha; whatever no sprite covers, the
        // padding included, stays transparent.
        atlas.Picture.Copy(sprites[i].Picture, layout.Rects[i].X, layout.Rects[i].Y);
        // The list was taken by value, so the names can be moved out of it.
        atlas.Entries.push_back({std::move(sprites[i].Name), layout.Rects[i], sprites[i].PivotX,
                                 sprites[i].PivotY, sprites[i].Border});
    }
    return atlas;
}

UiAtlas BuildUiAtlas(const std::filesystem::path& fontDirectory)
{
    GlyphRenderer glyphs(fontDirectory);
    std::vector<Sprite> sprites = DrawUiKitSprites(glyphs);
    // The temporary list lives until the loop ends, so its sprites can be moved from. Their
    // pictures own their pixels and do not depend on the renderer, which is destroyed on return.
    for (Sprite& sprite : DrawPopupSprites(glyphs))
    {
        sprites.push_back(std::move(sprite));
    }
    return PackUiAtlas(std::move(sprites));
}

nlohmann::ordered_json MakeUiManifest(const UiAtlas& atlas)
{
    // The ordered type keeps keys in the order they are added, which fixes their order in the
    // written file.
    nlohmann::ordered_json manifest;
    manifest["image"] = UiAtlasImageFile;
    manifest["width"] = atlas.Picture.Width();
    manifest["height"] = atlas.Picture.Height();
    manifest["pixelsPerUnit"] = UiPixelsPerUnit;
    // Rectangles count from the top and pivots from the bottom, so a reader has to treat the two
    // differently.
    manifest["rectOrigin"] = "top-left";
    manifest["pivotOrigin"] = "bottom-left";
    // Made an array from the start, so an atlas without sprites lists [] and not null.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const UiAtlasEntry& entry : atlas.Entries)
    {
        sprites.push_back(SpriteManifestEntry(entry.Name, "ui", entry.Rect, entry.PivotX, entry.PivotY,
                                              UiPixelsPerUnit, entry.Border));
    }
    manifest["sprites"] = std::move(sprites);
    return manifest;
}

void SaveUiAtlas(const UiAtlas& atlas, const std::filesystem::path& directory)
{
    // The folder comes first because both files go into it. The manifest names the picture by file
    // name alone, so the two belong side by side.
    CreateFolder(directory);
    WritePng(atlas.Picture, directory / UiAtlasImageFile);
    WriteManifest(MakeUiManifest(atlas), directory / UiAtlasManifestFile);
}
} // namespace Tools::Atlas
