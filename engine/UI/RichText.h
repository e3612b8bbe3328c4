#pragma once

// The simple rich-text tags labels understand: <b>, <i>, <color=#RRGGBB[AA]> or <color=name>
// (white, black, red, green, blue, yellow, grey), <size=N> (N in the label's font units) or
// <size=N%>, each closed by its </tag>. A tag that is not one of these, or is malformed, stays in
// the text as written. Closing a tag that is not open is ignored.

#include "engine/Rendering/ITextRasterizer.h"

#include <string_view>
#include <vector>

namespace Engine::UI
{
// Runs in order; a run never holds a tag. `baseSize` turns absolute sizes into scales.
std::vector<Rendering::TextRun> ParseRichText(std::string_view text, Rendering::Color baseColor,
                                              float baseSize);
// The text without its tags.
std::string StripRichText(std::string_view text);
} // namespace Engine::UI
