#pragma once

// The interface atlas: panels, buttons, switches, the glint and the icons of the screens around
// the table, drawn white to be tinted by the UI images that show them, and packed into one picture
// with a manifest in the card atlas's format (ui_atlas.png and ui_atlas.json; every sprite in the
// group "ui", pivots in the middle). Sliced sprites: "Panel" (rounded corners of 0.3 units),
// "Pill" (round ends), "PanelOutline". Other sprites: "Disc", "Glint", and the icons "Icon_..."
// listed in UiAtlas.cpp.
//
// Each screen's sprites come from one function; the atlas joins their lists.

#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/GlyphRenderer.h"
#include "tools/atlas/Image.h"
#include "tools/atlas/Sprite.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tools::Atlas
{
inline constexpr const char* UiAtlasImageFile = "ui_atlas.png";
inline constexpr const char* UiAtlasManifestFile = "ui_atlas.json";
inline constexpr int UiPixelsPerUnit = 128;

struct UiAtlasEntry
{
    std::string Name;
    PixelRect Rect;
    float PivotX = 0.5f;
    float PivotY = 0.5f;
    std::optional<SliceBorder> Border;
};

struct UiAtlas
{
    Image Picture;
    std::vector<UiAtlasEntry> Entries;
};

// The shared pieces: panels, buttons, switches, discs and the glint.
std::vector<Sprite> DrawUiKitSprites(GlyphRenderer& glyphs);
// The icons of the popups and the panel.
std::vector<Sprite> DrawPopupSprites(GlyphRenderer& glyphs);

UiAtlas PackUiAtlas(std::vector<Sprite> sprites);
UiAtlas BuildUiAtlas(const std::filesystem::path& fontDirectory);
nlohmann::ordered_json MakeUiManifest(const UiAtlas& atlas);
// Writes UiAtlasImageFile and UiAtlasManifestFile into `directory`, creating it; throws AtlasFileError.
void SaveUiAtlas(const UiAtlas& atlas, const std::filesystem::path& directory);
} // namespace Tools::Atlas
