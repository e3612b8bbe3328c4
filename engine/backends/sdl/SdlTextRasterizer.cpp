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

struct Piece
{
    SDL_Surface* Surface = nullptr;
    Rendering::Rgba8 Tint;
    int Ascent = 0;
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
    if (Font(16, false, false) == nullptr)
        throw SdlError("cannot open " + (_directory / FaceFile(false, false)).string());
}

SdlTextRasterizer::~SdlTextRasterizer()
{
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
    if (font == nullptr && (bold || italic))
        font = Font(pixels, false, false);
    else
        _fonts.emplace(key, font);
    return font;
}

Image SdlTextRasterizer::Render(const std::vector<TextRun>& runs, float sizePixels,
                                Rendering::TextAlignment alignment)
{
    std::vector<Line> lines(1);
    auto addPiece = [&](const std::string& text, const TextRun& run)
    {
        const int pixels = std::max(1, static_cast<int>(std::lround(sizePixels * run.SizeScale)));
        TTF_Font* font = Font(pixels, run.Bold, run.Italic);
        Line& line = lines.back();
        const int ascent = font != nullptr ? TTF_FontAscent(font) : 0;
        line.Height = std::max(line.Height, font != nullptr ? TTF_FontLineSkip(font) : pixels);
        line.Ascent = std::max(line.Ascent, ascent);
        if (font == nullptr || text.empty())
            return;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
        if (rendered == nullptr)
            return;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (converted == nullptr)
            return;
        line.Pieces.push_back({converted, run.Tint.ToRgba8(), ascent});
        line.Width += converted->w;
    };
    for (const TextRun& run : runs)
    {
        std::size_t start = 0;
        while (true)
        {
            const std::size_t newline = run.Text.find('\n', start);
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
            if (alignment == Rendering::TextAlignment::Center)
                x = (width - line.Width) / 2;
            else if (alignment == Rendering::TextAlignment::Right)
                x = width - line.Width;
            for (const Piece& piece : line.Pieces)
            {
                const int top = y + line.Ascent - piece.Ascent;
                for (int row = 0; row < piece.Surface->h && top + row < height; ++row)
                {
                    const auto* source = static_cast<const Rendering::Rgba8*>(piece.Surface->pixels) +
                                         row * (piece.Surface->pitch / 4);
                    for (int column = 0; column < piece.Surface->w && x + column < width; ++column)
                    {
                        const Rendering::Rgba8 glyph = source[column];
                        if (glyph.A == 0)
                            continue;
                        image.SetPixel(x + column, top + row,
                                       {static_cast<std::uint8_t>(glyph.R * piece.Tint.R / 255),
                                        static_cast<std::uint8_t>(glyph.G * piece.Tint.G / 255),
                                        static_cast<std::uint8_t>(glyph.B * piece.Tint.B / 255),
                                        static_cast<std::uint8_t>(glyph.A * piece.Tint.A / 255)});
                    }
                }
                x += piece.Surface->w;
            }
            y += line.Height;
        }
    }
    for (Line& line : lines)
        for (Piece& piece : line.Pieces)
            SDL_FreeSurface(piece.Surface);
    return image;
}
} // namespace Engine::Backends::Sdl
