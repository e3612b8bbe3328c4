#pragma once

// Text with SDL_ttf and the DejaVu Sans family (regular, bold, oblique, bold oblique), fonts opened
// once per pixel size and style. Each glyph is rasterised once per font and kept (as its coverage),
// and a text is set from the kept glyphs by their advances, so a label whose text changes every
// second (a clock) costs little more than copying its glyphs. Needs a live SdlSession.

#include "engine/Rendering/ITextRasterizer.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Backends::Sdl
{
class SdlTextRasterizer final : public Rendering::ITextRasterizer
{
  public:
    // Throws SdlError when the regular face cannot be opened.
    explicit SdlTextRasterizer(std::filesystem::path fontDirectory = "/usr/share/fonts/truetype/dejavu");
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;
    ~SdlTextRasterizer() override;

    Rendering::Image Render(const std::vector<Rendering::TextRun>& runs, float sizePixels,
                            Rendering::TextAlignment alignment) override;

  private:
    struct Glyph
    {
        int Left = 0;    // of its cell, from the pen
        int Advance = 0; // of the pen
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Coverage; // Width x Height
    };

    TTF_Font* Font(int pixels, bool bold, bool italic);
    const Glyph& GlyphOf(TTF_Font* font, char32_t codepoint);

    std::filesystem::path _directory;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> _fonts;
    std::map<std::pair<TTF_Font*, char32_t>, Glyph> _glyphs;
};
} // namespace Engine::Backends::Sdl
