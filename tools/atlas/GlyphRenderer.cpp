/*
 * Turns text into coverage masks cropped to their ink, at a point size chosen to fit a height or a
 * box. RenderAt does the drawing; PointSizeForInkHeight and RenderFitted call it once at the probe
 * size, scale from the measured ink, then draw again until the result fits. The open fonts are
 * shared by these calls, and each RenderAt sets the size it needs, so no call relies on the size
 * left by the one before. SDL_ttf stays started for the renderer's lifetime.
 */
#include "tools/atlas/GlyphRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace Tools::Atlas
{
namespace
{
// Fonts are measured at this size first, then drawn again at the size that fits.
constexpr int ProbePointSize = 200;

const char* FileOf(FontFace face)
{
    switch (face)
    {
    case FontFace::Sans:
        return "DejaVuSans.ttf";
    case FontFace::SansBold:
        return "DejaVuSans-Bold.ttf";
    case FontFace::SerifBold:
        return "DejaVuSerif-Bold.ttf";
    }
    // Reached only by a value outside the listed faces.
    throw FontError("unknown font face");
}

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
} // namespace

struct GlyphRenderer::FontHandle
{
    TTF_Font* Font = nullptr;
    ~FontHandle()
    {
        if (Font != nullptr)
        {
            TTF_CloseFont(Font);
        }
    }
};

std::filesystem::path DefaultFontDirectory()
{
    return VANTREL_DEJAVU_DIR;
}

GlyphRenderer::GlyphRenderer(std::filesystem::path fontDirectory) : _fontDirectory(std::move(fontDirectory))
{
    if (TTF_Init() != 0)
    {
        throw FontError(std::string("SDL_ttf does not start: ") + TTF_GetError());
    }
    try
    {
        for (FontFace face : {FontFace::Sans, FontFace::SansBold, FontFace::SerifBold})
        {
            const auto path = _fontDirectory / FileOf(face);
            auto handle = std::make_unique<FontHandle>();
            handle->Font = TTF_OpenFont(path.string().c_str(), ProbePointSize);
            if (handle->Font == nullptr)
            {
                throw FontError("cannot open font " + path.string() + ": " + TTF_GetError());
            }
            TTF_SetFontHinting(handle->Font, TTF_HINTING_LIGHT);
            _fonts.emplace(face, std::move(handle));
        }
    }
    catch (...)
    {
        // The destructor does not run when a constructor throws, so the fonts already opened are
        // closed here, before SDL_ttf stops.
        _fonts.clear();
        TTF_Quit();
        throw;
    }
}

GlyphRenderer::~GlyphRenderer()
{
    // Fonts must be closed while SDL_ttf is still running, so the map is emptied by hand instead
    // of being left to member destruction.
    _fonts.clear();
    TTF_Quit();
}

GlyphRenderer::Ink GlyphRenderer::RenderAt(FontFace face, const std::string& utf8Text, int pointSize)
{
    TTF_Font* font = _fonts.at(face)->Font;
    if (TTF_SetFontSize(font, pointSize) != 0)
    {
        throw FontError(std::string("cannot size font: ") + TTF_GetError());
    }
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, utf8Text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered)
    {
        throw FontError("cannot draw \"" + utf8Text + "\": " + TTF_GetError());
    }
    // RGBA32 fixes the byte order in memory on every platform, so alpha is the fourth byte of each
    // pixel.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
    {
        throw FontError(std::string("cannot convert glyph surface: ") + SDL_GetError());
    }

    const auto alphaAt = [&](int x, int y)
    {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        return row[x * 4 + 3];
    };
    // The box starts inverted, so the first inked pixel sets all four sides and right stays -1 if
    // there is none.
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba->h; ++y)
    {
        for (int x = 0; x < rgba->w; ++x)
        {
            if (alphaAt(x, y) > 0)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Text without ink, such as a space, ends here, so callers can divide by the mask's width and
    // height without meeting zero.
    if (right < 0)
    {
        throw FontError("the font has no ink for \"" + utf8Text + "\"");
    }
    Mask ink(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = left; x <= right; ++x)
        {
            ink.Set(x - left, y - top, alphaAt(x, y) / 255.0f);
        }
    }
    // The top row goes back with the mask because cropping would otherwise lose where the ink sat
    // in the rendered line.
    return {std::move(ink), top};
}

int GlyphRenderer::PointSizeForInkHeight(FontFace face, const std::string& referenceText, int inkHeight)
{
    const int probeHeight = RenderAt(face, referenceText, ProbePointSize).Coverage.Height();
    // If the probe ink is 150 high and 60 is wanted, this gives 200 * 60 / 150 = 80 points.
    // Rounding can land slightly too tall, so the loop steps down; size 1 is accepted whatever its
    // height.
    int size = std::max(
        1, static_cast<int>(std::lround(ProbePointSize * static_cast<double>(inkHeight) / probeHeight)));
    while (size > 1 && RenderAt(face, referenceText, size).Coverage.Height() > inkHeight)
    {
        --size;
    }
    return size;
}

Mask GlyphRenderer::RenderFitted(FontFace face, const std::string& utf8Text, int maxWidth, int maxHeight)
{
    const Mask probe = RenderAt(face, utf8Text, ProbePointSize).Coverage;
    // The tighter side decides: ink of 160 x 150 in a box of 40 x 60 gives min(0.25, 0.4), so 50
    // points.
    const double scale = std::min(static_cast<double>(maxWidth) / probe.Width(),
                                  static_cast<double>(maxHeight) / probe.Height());
    int size = std::max(1, static_cast<int>(std::floor(ProbePointSize * scale)));
    // Hinting and rounding can make the ink a pixel larger than the ratio says: step down until it fits.
    for (;;)
    {
        Mask ink = RenderAt(face, utf8Text, size).Coverage;
        // Size 1 ends the search even if the ink is still too large, so a tiny box can get a mask
        // that exceeds it.
        if ((ink.Width() <= maxWidth && ink.Height() <= maxHeight) || size == 1)
        {
            return ink;
        }
        --size;
    }
}
} // namespace Tools::Atlas
