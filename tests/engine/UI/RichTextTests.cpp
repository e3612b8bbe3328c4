/*
 * Checks that markup is split into runs of text with colour, weight, slant and size, and that
 * stripping follows the same idea of what a tag is. Each row of Cases is parsed with the same base
 * colour and size and compared run by run. Many rows are malformed input, which must come through
 * as visible text instead of being lost.
 */
#include "engine/UI/RichText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::Rendering::Color;
using Engine::Rendering::TextRun;
using Engine::UI::ParseRichText;
using Engine::UI::StripRichText;

constexpr Color Base{0.2f, 0.3f, 0.4f, 1.0f};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
// The alpha is what the hex byte 80 stands for: 128 of 255.
constexpr Color HalfGreen{0, 1, 0, 128.0f / 255.0f};

// The defaults describe text outside any tag, so a row names only what its markup changes.
struct ExpectedRun
{
    std::string Text;
    Color Tint = Base;
    bool Bold = false;
    bool Italic = false;
    float Scale = 1.0f;
};

struct Case
{
    const char* Name;
    const char* Markup;
    std::vector<ExpectedRun> Expected;
};

// The labels' font size in these cases: absolute sizes are scaled against it.
constexpr float BaseSize = 10.0f;

// Sizes become factors of the base size: 25 / 10 = 2.5, and 50% is 0.5. A tag that is not
// understood stays in the text and does not split the run, as with the u tag. A colour tag with a
// bad value stays too, yet its closing tag is still dropped, leaving "<color=#12>x". Tags around
// nothing yield no run at all.
const Case Cases[] = {
    {"PlainText", "Well played", {{"Well played"}}},
    {"Bold", "<b>Moves</b> 87", {{"Moves", Base, true}, {" 87"}}},
    {"Italic", "a<i>b</i>", {{"a"}, {"b", Base, false, true}}},
    {"NestedStyles", "<b>x<i>y</i>z</b>", {{"x", Base, true}, {"y", Base, true, true}, {"z", Base, true}}},
    {"HexColour", "<color=#FF0000>87</color>!", {{"87", Red}, {"!"}}},
    {"HexColourWithAlpha", "<color=#00FF0080>g</color>", {{"g", HalfGreen}}},
    {"NamedColour", "<color=blue>b</color>", {{"b", Blue}}},
    {"NestedColoursRestoreTheOuterOne",
     "<color=red>a<color=blue>b</color>c</color>d",
     {{"a", Red}, {"b", Blue}, {"c", Red}, {"d"}}},
    {"AbsoluteSize", "<size=25>big</size>", {{"big", Base, false, false, 2.5f}}},
    {"PercentSize", "<size=50%>small</size>", {{"small", Base, false, false, 0.5f}}},
    {"SizeInsideBold", "<b><size=20>B</size></b>", {{"B", Base, true, false, 2.0f}}},
    {"UnknownTagStaysText", "<u>under</u>", {{"<u>under</u>"}}},
    {"BadColourStaysTextAndItsCloseIsIgnored", "<color=#12>x</color>", {{"<color=#12>x"}}},
    {"BadSizeStaysText", "<size=big>x</size>", {{"<size=big>x"}}},
    {"NegativeSizeStaysText", "<size=-3>x", {{"<size=-3>x"}}},
    {"UnclosedBracketStaysText", "a <b b", {{"a <b b"}}},
    {"ComparisonIsNoTag", "1 < 2 > 0", {{"1 < 2 > 0"}}},
    {"StrayCloseIsDropped", "</b>x</i>", {{"x"}}},
    {"TagNamesAreExact", "<B>x</B>", {{"<B>x</B>"}}},
    {"NewlinesStayInTheRun", "<b>Well\nplayed</b>", {{"Well\nplayed", Base, true}}},
    {"OnlyTags", "<b></b>", {}},
};

class RichTextCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(RichTextCases, SplitsIntoStyledRuns)
{
    const Case& c = GetParam();
    const std::vector<TextRun> runs = ParseRichText(c.Markup, Base, BaseSize);
    // Stops the test on a mismatch, because the loop below indexes the expected runs by the parsed
    // count.
    ASSERT_EQ(runs.size(), c.Expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        SCOPED_TRACE("run " + std::to_string(i));
        const ExpectedRun& want = c.Expected[i];
        EXPECT_EQ(runs[i].Text, want.Text);
        EXPECT_EQ(runs[i].Bold, want.Bold);
        EXPECT_EQ(runs[i].Italic, want.Italic);
        EXPECT_FLOAT_EQ(runs[i].SizeScale, want.Scale);
        // The tolerance is finer than one byte step of a colour channel, 1 / 255 or about 0.0039,
        // so a channel that is off by one still fails.
        EXPECT_NEAR(runs[i].Tint.R, want.Tint.R, 1e-3f);
        EXPECT_NEAR(runs[i].Tint.G, want.Tint.G, 1e-3f);
        EXPECT_NEAR(runs[i].Tint.B, want.Tint.B, 1e-3f);
        EXPECT_NEAR(runs[i].Tint.A, want.Tint.A, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Markup, RichTextCases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RichText, StrippingKeepsTheTextAndWhatIsNoTag)
{
    EXPECT_EQ(StripRichText("<b>Well played!</b>\nMoves <color=#C0392B>87</color>"),
              "Well played!\nMoves 87");
    // The unknown tag pair survives while the known size tag goes, just as when parsing.
    EXPECT_EQ(StripRichText("<u>x</u> <size=50%>y</size>"), "<u>x</u> y");
}
} // namespace
