#pragma once

// The card atlas: every sprite the card skins and the pile views use, packed into one picture, and
// its manifest. Sprite names follow the card skins' grammar ELEMENT_SUIT[_RANK...]:
//   BG_U               the face background of every card
//   TL_R_A, TL_B_10    the rank in the top-left corner, red or black, per rank
//   TR_H               the suit symbol in the top-right corner, per suit, every rank
//   BL_H, BR_R_A       the smaller marks of the bottom corners, turned half a turn
//   M_H_7, M_S_K       the middle picture of one card
//   Card_Back          the card back (the only name containing "Back")
// and, in the group "pile", Placeholder_Desk, Placeholder_Foundation, Placeholder_Stock,
// Placeholder_Waste and the 9-slice Highlight.
//
// Manifest (card_atlas.json): "image", "width", "height", "pixelsPerUnit", "cardSize" (world units)
// and "sprites": [{"name", "group" ("card" or "pile"), "rect" {x, y, w, h} in pixels with y counted
// down from the top of the picture, "pivot" {x, y} as fractions of the rect with (0, 0) at its
// bottom-left corner, "pixelsPerUnit", and for sliced sprites "border" {left, right, top, bottom}
// in pixels}]. Sprites keep the order in which they were drawn.

#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/GlyphRenderer.h"
#include "tools/atlas/Image.h"
#include "tools/atlas/Sprite.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Atlas
{
struct AtlasEntry
{
    std::string Name;
    SpriteGroup Group = SpriteGroup::Card;
    PixelRect Rect;
    float PivotX = 0.5f;
    float PivotY = 0.5f;
    std::optional<SliceBorder> Border;
};

struct CardAtlas
{
    Image Picture;
    int PixelsPerUnit = 0;
    std::vector<AtlasEntry> Entries;
};

inline constexpr const char* AtlasImageFile = "card_atlas.png";
inline constexpr const char* AtlasManifestFile = "card_atlas.json";
inline constexpr int AtlasWidth = 1024;
inline constexpr int AtlasPadding = 2;

class AtlasWriteError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Every sprite of the atlas, drawn at the drawing resolution but not yet packed.
std::vector<Sprite> DrawCardSprites(GlyphRenderer& glyphs);
// Shrinks the sprites to the stored resolution and packs them.
CardAtlas PackCardAtlas(std::vector<Sprite> sprites);
CardAtlas BuildCardAtlas(const std::filesystem::path& fontDirectory);

nlohmann::ordered_json MakeManifest(const CardAtlas& atlas);
// Writes AtlasImageFile and AtlasManifestFile into `directory`, creating it; throws AtlasWriteError.
void SaveCardAtlas(const CardAtlas& atlas, const std::filesystem::path& directory);
} // namespace Tools::Atlas
