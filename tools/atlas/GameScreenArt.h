#pragma once

// The sprites of the game screen's effects in the interface atlas: "Spark", a small four-pointed
// white star that a landing burst throws out, tinted by the suit's material.

#include "tools/atlas/Sprite.h"

#include <vector>

namespace Tools::Atlas
{
std::vector<Sprite> DrawGameScreenSprites();
} // namespace Tools::Atlas
