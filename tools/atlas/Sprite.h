#pragma once

// One named picture of the card atlas before packing, with where it is anchored and, for a sliced
// sprite, how wide its fixed edges are.

#include "tools/atlas/Image.h"

#include <optional>
#include <string>

namespace Tools::Atlas
{
// "card": what the card skins read (face elements and the back); "pile": the table's pile art.
enum class SpriteGroup
{
    Card,
    Pile
};

// Edges of a 9-slice sprite in pixels: these keep their size, the middle stretches.
struct SliceBorder
{
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

struct Sprite
{
    std::string Name;
    SpriteGroup Group = SpriteGroup::Card;
    Image Picture;
    // Anchor as a fraction of the sprite's size, (0, 0) its bottom-left corner and y upwards, as in
    // world space.
    float PivotX = 0.5f;
    float PivotY = 0.5f;
    std::optional<SliceBorder> Border;
};
} // namespace Tools::Atlas
