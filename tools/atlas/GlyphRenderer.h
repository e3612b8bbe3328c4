#pragma once

// Turns text (rank letters, suit and chess symbols) into coverage masks cut to the ink's bounds and
// scaled to fit a box, using the DejaVu fonts through SDL_ttf. Owns SDL_ttf's initialisation and the
// open fonts; one instance at a time, on one thread.

#include "tools/atlas/Image.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tools::Atlas
{
enum class FontFace
{
    Sans,     // DejaVuSans.ttf: suit and chess symbols, arrows
    SansBold, // DejaVuSans-Bold.ttf: rank letters
    SerifBold // DejaVuSerif-Bold.ttf: the letter on the back
};

class FontError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class GlyphRenderer
{
  public:
    // Throws FontError when SDL_ttf cannot start or a font file is missing from `fontDirectory`.
    explicit GlyphRenderer(std::filesystem::path fontDirectory);
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    // The ink of `utf8Text`, as large as fits inside maxWidth x maxHeight pixels, keeping its shape.
    Mask RenderFitted(FontFace face, const std::string& utf8Text, int maxWidth, int maxHeight);

    // The ink of `utf8Text` at a given size, with where the ink starts below the top of the text
    // line: texts drawn at one size and placed by InkTop share a baseline.
    struct Ink
    {
        Mask Coverage;
        int InkTop = 0;
    };
    Ink RenderAt(FontFace face, const std::string& utf8Text, int pointSize);
    // The point size at which the ink of `referenceText` is `inkHeight` pixels tall.
    int PointSizeForInkHeight(FontFace face, const std::string& referenceText, int inkHeight);

  private:
    struct FontHandle;

    std::filesystem::path _fontDirectory;
    std::map<FontFace, std::unique_ptr<FontHandle>> _fonts;
};

// Where Debian's fonts-dejavu-core puts the fonts.
std::filesystem::path DefaultFontDirectory();
} // namespace Tools::Atlas
