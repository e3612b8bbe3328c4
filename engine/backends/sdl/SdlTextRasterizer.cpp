/*
 * Turns styled text runs into one RGBA image, keeping fonts and glyph coverage cached between
 * calls. Render first splits the runs at newlines into lines of pieces and places glyphs by pen
 * position; only then, with the total width and height known, does it allocate the image and
 * paint. GlyphOf stores coverage without colour, so one entry serves differently tinted runs, and
 * Font looks faces up by pixel size and style. Both caches grow until destruction.
 */
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace Engine::Backends::Sdl
{
using Rendering::Image;
using Rendering::TextRun;

namespace
{
const char* FaceFile(bool bold, bool italic)
{
    if (bold && italic)
        return "DejaVuSans-BoldOblique.ttf";
    if (bold)
        return "DejaVuSans-Bold.ttf";
    if (italic)
        return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

// Decodes UTF-8; a byte that starts no valid sequence reads as U+FFFD.
std::vector<char32_t> Codepoints(const std::string& text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        // The lead byte gives its low bits and each following byte adds six. For E2 82 AC: 0x2,
        // then 0x82, then 0x20AC, the euro sign.
        char32_t codepoint = length == 1   ? byte
                             : length == 2 ? byte & 0x1F
                             : length == 3 ? byte & 0x0F
                                           : byte & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next >> 6) == 0x2;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        out.push_back(valid ? codepoint : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so C3 41 yields U+FFFD and then the
        // letter A.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

struct Placed
{
    // Points into the glyph cache, so entries must stay in place while Render runs.
    const void* Glyph = nullptr;
    int X = 0;
};

struct Piece
{
    std::vector<Placed> Glyphs;
    Rendering::Rgba8 Tint;
    int Ascent = 0;
    int Width = 0;
};

struct Line
{
    std::vector<Piece> Pieces;
    int Width = 0;
    int Ascent = 0;
    int Height = 0;
};
} // namespace

SdlTextRasterizer::SdlTextRasterizer(std::filesystem::path fontDirectory)
    : _directory(std::move(fontDirectory))
{
    // Opening one regular face here makes a wrong directory fail at construction instead of at the
    // first Render.
    if (Font(16, false, false) == nullptr)
        throw SdlError("cannot open " + (_directory / FaceFile(false, false)).string());
}

// Closing fonts needs SDL_ttf still initialised, so the SdlSession has to outlive this object.
SdlTextRasterizer::~SdlTextRasterizer()
{
    _glyphs.clear();
    for (auto& [key, font] : _fonts)
        if (font != nullptr)
            TTF_CloseFont(font);
}

TTF_Font* SdlTextRasterizer::Font(int pixels, bool bold, bool italic)
{
    const auto key = std::make_tuple(pixels, bold, italic);
    if (const auto it = _fonts.find(key); it != _fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont((_directory / FaceFile(bold, italic)).string().c_str(), pixels);
    // A missing styled face falls back to the regular one of the same size. That font is stored
    // only under its own key, so the destructor closes it once. A regular face that fails is
    // stored as null.
    if (font == nullptr && (bold || italic))
        font = Font(pixels, false, false);
    else
        _fonts.emplace(key, font);
    return font;
}

// Fonts stay open until the destructor, so their addresses can serve as cache keys. A glyph that
// cannot be drawn is stored too, with no coverage, and is not tried again.
const SdlTextRasterizer::Glyph& SdlTextRasterizer::GlyphOf(TTF_Font* font, char32_t codepoint)
{
    const auto key = std::make_pair(font, codepoint);
    if (const auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.Advance = advance;
    // The cell SDL_ttf draws a glyph in: the font's height, the baseline at its ascent, and its left
    // edge where the glyph reaches furthest left of the pen.
    if (SDL_Surface* cell = TTF_RenderGlyph32_Blended(font, codepoint, {255, 255, 255, 255}))
    {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(cell);
        if (rgba != nullptr)
        {
            // Negative when the glyph reaches left of the pen, otherwise 0, since the cell then
            // starts at the pen.
            glyph.Left = std::min(0, minX);
            glyph.Width = rgba->w;
            glyph.Height = rgba->h;
            glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width) *
                                  static_cast<std::size_t>(glyph.Height));
            for (int y = 0; y < rgba->h; ++y)
            {
                // Pitch counts bytes and may include padding, so it is divided by the four bytes
                // of a pixel. The glyph was drawn in white, which leaves alpha as the only
                // information worth keeping.
                const auto* row = static_cast<const Rendering::Rgba8*>(rgba->pixels) + y * (rgba->pitch / 4);
                for (int x = 0; x < rgba->w; ++x)
                    glyph.Coverage[static_cast<std::size_t>(y * glyph.Width + x)] = row[x].A;
            }
            SDL_FreeSurface(rgba);
        }
    }
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

Image SdlTextRasterizer::Render(const std::vector<TextRun>& runs, float sizePixels,
                                Rendering::TextAlignment alignment)
{
    std::vector<Line> lines(1);
    auto addPiece = [&](const std::string& text, const TextRun& run)
    {
        // A size of 16 with a scale of 1.5 opens the font at 24 pixels; tiny results are raised to
        // 1.
        const int pixels = std::max(1, static_cast<int>(std::lround(sizePixels * run.SizeScale)));
        TTF_Font* font = Font(pixels, run.Bold, run.Italic);
        Line& line = lines.back();
        const int ascent = font != nullptr ? TTF_FontAscent(font) : 0;
        // Height and ascent are recorded before the empty-text return, so a blank line still takes
        // up space.
        line.Height = std::max(line.Height, font != nullptr ? TTF_FontLineSkip(font) : pixels);
        line.Ascent = std::max(line.Ascent, ascent);
        if (font == nullptr || text.empty())
            return;
        Piece piece{{}, run.Tint.ToRgba8(), ascent, 0};
        // Glyph after glyph by their advances, as SDL_ttf sets DejaVu (its shaping adds no kerning).
        int pen = 0;
        for (const char32_t codepoint : Codepoints(text))
        {
            const Glyph& glyph = GlyphOf(font, codepoint);
            piece.Glyphs.push_back({&glyph, pen + glyph.Left});
            // The last cell may extend past its advance: pen 0, advance 10, left -1 and width 12
            // give 11, not 10. The next piece starts after this width.
            piece.Width = std::max({piece.Width, pen + glyph.Advance, pen + glyph.Left + glyph.Width});
            pen += glyph.Advance;
        }
        line.Width += piece.Width;
        line.Pieces.push_back(std::move(piece));
    };
    for (const TextRun& run : runs)
    {
        std::size_t start = 0;
        while (true)
        {
            const std::size_t newline = run.Text.find('\n', start);
            // Text without a newline continues the current line, so several runs can share it.
            // "a\n" adds "a", then an empty piece on a new line.
            addPiece(
                run.Text.substr(start, newline == std::string::npos ? std::string::npos : newline - start),
                run);
            if (newline == std::string::npos)
                break;
            lines.emplace_back();
            start = newline + 1;
        }
    }

    int width = 0, height = 0;
    for (Line& line : lines)
    {
        // With no runs the initial line has no height yet. Its width is 0 as well, so the returned
        // image stays empty.
        if (line.Height == 0)
        {
            TTF_Font* font = Font(std::max(1, static_cast<int>(std::lround(sizePixels))), false, false);
            line.Height = font != nullptr ? TTF_FontLineSkip(font) : static_cast<int>(sizePixels);
        }
        width = std::max(width, line.Width);
        height += line.Height;
    }
    Image image;
    if (width > 0 && height > 0)
    {
        image = Image(width, height);
        int y = 0;
        for (const Line& line : lines)
        {
            int x = 0;
            // In an image 100 wide, a line of 60 starts at 20 when centred and at 40 when
            // right-aligned.
            if (alignment == Rendering::TextAlignment::Center)
                x = (width - line.Width) / 2;
            else if (alignment == Rendering::TextAlignment::Right)
                x = width - line.Width;
            for (const Piece& piece : line.Pieces)
            {
                // Pieces of different sizes share a baseline: with a line ascent of 30, a piece of
                // ascent 20 starts 10 rows lower.
                const int top = y + line.Ascent - piece.Ascent;
                for (const Placed& placed : piece.Glyphs)
                {
                    const Glyph& glyph = *static_cast<const Glyph*>(placed.Glyph);
                    const int left = x + placed.X;
                    for (int row = 0; row < glyph.Height; ++row)
                    {
                        const int py = top + row;
                        // Cells can reach beyond the image, so rows and columns outside it are
                        // skipped.
                        if (py < 0 || py >= height)
                            continue;
                        auto* out = reinterpret_cast<Rendering::Rgba8*>(image.Data() + py * image.Pitch());
                        const std::uint8_t* coverage = glyph.Coverage.data() + row * glyph.Width;
                        for (int column = 0; column < glyph.Width; ++column)
                        {
                            const int px = left + column;
                            // Coverage 128 under a tint alpha of 128 gives 64.
                            const int alpha = coverage[column] * piece.Tint.A / 255;
                            // Neighbouring cells overlap at their edges: the stronger coverage wins.
                            if (alpha == 0 || px < 0 || px >= width || alpha <= out[px].A)
                                continue;
                            // The pixel is replaced, not blended, and the colour is not multiplied
                            // by alpha.
                            out[px] = {piece.Tint.R, piece.Tint.G, piece.Tint.B,
                                       static_cast<std::uint8_t>(alpha)};
                        }
                    }
                }
                x += piece.Width;
            }
            y += line.Height;
        }
    }
    return image;
}
} // namespace Engine::Backends::Sdl
