/*
 * Compares the pictures the text rasteriser makes with one another and with SDL_ttf's own measure.
 * Glyphs kept from earlier texts must not change a later one, a line must come out as wide as
 * SDL_ttf sets it, and malformed UTF-8 must still give a picture. The fixture holds the SDL
 * session that is open while the rasterisers work.
 */
#include "engine/backends/sdl/SdlSession.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <SDL_ttf.h>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace
{
using Engine::Backends::Sdl::SdlTextRasterizer;
using Engine::Rendering::Image;
using Engine::Rendering::TextAlignment;
using Engine::Rendering::TextRun;

constexpr float Size = 36.0f;

// Sizes are compared first, so memcmp does not run on pictures of different extent. The length
// uses a's pitch for both, which relies on equal widths having equal pitches.
bool SamePixels(const Image& a, const Image& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Data(), b.Data(),
                       static_cast<std::size_t>(a.Pitch()) * static_cast<std::size_t>(a.Height())) == 0;
}

class SdlTextRasterizerTest : public testing::Test
{
  protected:
    // The width SDL_ttf gives the text set in one go, in the regular face at Size.
    int TtfWidth(const std::string& text)
    {
        TTF_Font* font =
            TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", static_cast<int>(Size));
        int width = 0, height = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, &height);
        TTF_CloseFont(font);
        return width;
    }

    Engine::Backends::Sdl::SdlSession _session;
};

TEST_F(SdlTextRasterizerTest, KeptGlyphsSetATextExactlyAsFreshOnesDo)
{
    SdlTextRasterizer used;
    // Runs from "00:00" to "01:29" (75 gives "01:15"), so the ten digits and the colon have been
    // set many times before the comparison.
    for (int second = 0; second < 90; ++second)
    {
        const std::string clock = "0" + std::to_string(second / 60) + ":" + (second % 60 < 10 ? "0" : "") +
                                  std::to_string(second % 60);
        used.Render({{clock}}, Size, TextAlignment::Center);
    }
    SdlTextRasterizer fresh;
    // The time reuses glyphs that `used` has already set, while the letters of "Moves" are new to
    // both rasterisers.
    const std::vector<TextRun> label{{"10:59 "}, {"Moves", {1.0f, 0.2f, 0.2f, 1.0f}, true}};
    EXPECT_TRUE(SamePixels(used.Render(label, Size, TextAlignment::Left),
                           fresh.Render(label, Size, TextAlignment::Left)));
}

TEST_F(SdlTextRasterizerTest, ATextIsAsWideAsSdlTtfSetsItAndOneLineHigh)
{
    SdlTextRasterizer text;
    const struct
    {
        // "AVATAR Wave" has pairs such as AV and Wa that kerning pulls together, and the escaped
        // text mixes three-byte, two-byte and one-byte UTF-8 characters.
        std::string Text;
    } cases[] = {{"Moves 87"}, {"AVATAR Wave"}, {"\xE2\x99\xA5 caf\xC3\xA9"}, {"12:34"}};
    for (const auto& c : cases)
    {
        const Image image = text.Render({{c.Text}}, Size, TextAlignment::Left);
        EXPECT_NEAR(image.Width(), TtfWidth(c.Text), 2) << c.Text;
        EXPECT_GT(image.Height(), static_cast<int>(Size)) << c.Text;
    }
}

TEST_F(SdlTextRasterizerTest, ABrokenByteShowsAsTheReplacementCharacter)
{
    SdlTextRasterizer text;
    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
    // one. The byte FF occurs nowhere in valid UTF-8; EF BF BD below encodes U+FFFD.
    const Image broken = text.Render({{"a\xFF"
                                       "b"}},
                                     Size, TextAlignment::Left);
    const Image replaced = text.Render({{"a\xEF\xBF\xBD"
                                         "b"}},
                                       Size, TextAlignment::Left);
    EXPECT_TRUE(SamePixels(broken, replaced));
}
} // namespace
