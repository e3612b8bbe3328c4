#pragma once

// The screen atlas: the art of the buttons, the play chooser and the effects around the table, drawn
// like the card atlas (large, then shrunk and packed) into an atlas of its own, "UI/screen_atlas"
// (screen_atlas.png and screen_atlas.json, the card atlas's manifest format). Sprites:
//   BarButton, WideButton, ChooserButton   rounded white plates of the bar's buttons, the
//                   auto-complete button and the chooser's buttons, tinted by the image that shows them
//   Panel           the chooser's rounded plate with a soft shadow
//   Glint           a soft slanted band of light that sweeps over a button
//   Icon_Undo, Icon_Hint, Icon_Auto, Icon_Play   white button icons
//   Spark           a small four-pointed star, white, tinted by the burst's suit material

#include "tools/atlas/CardAtlas.h"
#include "tools/atlas/GlyphRenderer.h"
#include "tools/atlas/Sprite.h"

#include <filesystem>
#include <vector>

namespace Tools::Atlas
{
inline constexpr const char* ScreenAtlasName = "screen_atlas";

std::vector<Sprite> DrawScreenSprites(GlyphRenderer& glyphs);
CardAtlas BuildScreenAtlas(const std::filesystem::path& fontDirectory);
} // namespace Tools::Atlas
