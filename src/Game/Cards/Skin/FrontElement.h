#pragma once

#include <string_view>

// The parts a card face is put together from, with the codes that sprite names start with.

namespace Vantrel::Game::Cards::Skin
{
enum class FrontElement
{
    TopLeft = 0,
    TopRight = 1,
    Middle = 2,
    BottomLeft = 3,
    BottomRight = 4,
    Background = 5,
    LeftDiagonal = 6,
    RightDiagonal = 7,
};

inline constexpr int FrontElementCount = 8;

// "TopLeft", "Background", ...
std::string_view ToString(FrontElement element);
} // namespace Vantrel::Game::Cards::Skin
