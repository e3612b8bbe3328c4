// The three folders of deal presets.
#pragma once

#include <cstdint>

namespace Vantrel::Game::Layout
{

enum class LayoutDifficulty : std::int32_t
{
    Debug = 0,
    Easy = 1,
    Regular = 2,
};

} // namespace Vantrel::Game::Layout
