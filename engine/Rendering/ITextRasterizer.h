#pragma once

// Turns styled runs of text into a picture. The SDL backend does it with SDL_ttf and DejaVu; the
// picture is white-on-transparent where a run has no colour of its own, so a label's colour tints it.

#include "engine/Rendering/Color.h"
#include "engine/Rendering/Image.h"

#include <string>
#include <vector>

namespace Engine::Rendering
{
struct TextRun
{
    std::string Text; // UTF-8; "\n" starts a new line
    Color Tint = Color::White();
    bool Bold = false;
    bool Italic = false;
    float SizeScale = 1.0f; // relative to the label's font size
};

enum class TextAlignment
{
    Left,
    Center,
    Right
};

class ITextRasterizer
{
  public:
    virtual ~ITextRasterizer() = default;
    // One picture holding every line, each aligned within the widest; empty text gives an empty image.
    virtual Image Render(const std::vector<TextRun>& runs, float sizePixels, TextAlignment alignment) = 0;
};
} // namespace Engine::Rendering
