#pragma once

// A tiny atlas made on the spot: "Red" and "Blue" 8x8 squares, "Frame" a 6x6 sliced sprite with a
// white border of 2 pixels round a black middle, and "Card_Back" 8x8 green. 10 pixels per unit,
// pivots in the centre. Written as PNG and manifest into a fresh folder below the build folder.

#include "engine/Rendering/Color.h"
#include "engine/Rendering/Image.h"

#include <filesystem>
#include <string>

namespace TestSupport
{
inline constexpr Engine::Rendering::Rgba8 Red{255, 0, 0, 255};
inline constexpr Engine::Rendering::Rgba8 Blue{0, 0, 255, 255};
inline constexpr Engine::Rendering::Rgba8 Green{0, 255, 0, 255};
inline constexpr Engine::Rendering::Rgba8 White{255, 255, 255, 255};
inline constexpr Engine::Rendering::Rgba8 Black{0, 0, 0, 255};

// Returns the manifest's path.
std::filesystem::path WriteTestAtlas(const std::string& folderName);

// Where tests leave pictures for people to look at.
std::filesystem::path OutputFolder();

bool Near(Engine::Rendering::Rgba8 a, Engine::Rendering::Rgba8 b, int tolerance = 8);
} // namespace TestSupport
