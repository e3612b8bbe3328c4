/*
 * Splits marked-up text into runs of uniform style. ParseRichText collects plain characters and,
 * at each accepted tag, closes the current run before switching style; Parser holds the styles
 * that are open. StripRichText goes through the same parser, so both agree on what counts as a
 * tag.
 */
#include "engine/UI/RichText.h"

#include <charconv>
#include <string>

namespace Engine::UI
{
using Rendering::Color;
using Rendering::TextRun;

namespace
{
// The match is exact, case included; on failure the colour is left as it was.
bool NamedColor(std::string_view name, Color& color)
{
    struct Named
    {
        std::string_view Name;
        Color Value;
    };
    static constexpr Named Colors[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& named : Colors)
        if (named.Name == name)
        {
            color = named.Value;
            return true;
        }
    return false;
}

struct Style
{
    Color Tint;
    bool Bold = false;
    bool Italic = false;
    float Scale = 1.0f;
};

// Colours and sizes are stacks whose bottom entry is the base style and is never popped, so
// Current can always read the top. Bold and italic are counters, so nested tags need as many
// closings. Tags of different kinds may close in any order.
class Parser
{
  public:
    Parser(Color base, float baseSize) : _baseSize(baseSize)
    {
        _colors.push_back(base);
        _sizes.push_back(1.0f);
    }

    // Applies the tag between '<' and '>'; false when it is no tag of ours.
    bool Apply(std::string_view tag)
    {
        if (tag == "b")
            ++_bold;
        else if (tag == "/b")
            _bold = _bold > 0 ? _bold - 1 : 0;
        else if (tag == "i")
            ++_italic;
        else if (tag == "/i")
            _italic = _italic > 0 ? _italic - 1 : 0;
        else if (tag == "/color")
        {
            if (_colors.size() > 1)
                _colors.pop_back();
        }
        else if (tag == "/size")
        {
            if (_sizes.size() > 1)
                _sizes.pop_back();
        }
        else if (tag.starts_with("color="))
        {
            std::string value(tag.substr(6));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            Color color;
            if (!Color::TryParseHex(value.c_str(), color) && !NamedColor(value, color))
                return false;
            _colors.push_back(color);
        }
        else if (tag.starts_with("size="))
        {
            std::string_view value = tag.substr(5);
            const bool percent = value.ends_with('%');
            if (percent)
                value.remove_suffix(1);
            float number = 0.0f;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The number must use up the whole value, so "12px" is rejected, as are zero and
            // negative sizes.
            if (error != std::errc() || end != value.data() + value.size() || number <= 0.0f)
                return false;
            // With a base size of 0.3, "size=0.6" gives scale 2 and "size=150%" gives 1.5. Scales
            // replace each other and do not multiply: 50% inside 150% is 0.5.
            _sizes.push_back(percent ? number / 100.0f : (_baseSize > 0.0f ? number / _baseSize : 1.0f));
        }
        else
            return false;
        return true;
    }

    Style Current() const { return {_colors.back(), _bold > 0, _italic > 0, _sizes.back()}; }

  private:
    float _baseSize;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _bold = 0;
    int _italic = 0;
};
} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize)
{
    std::vector<TextRun> runs;
    Parser parser(baseColor, baseSize);
    std::string pending;
    auto flush = [&]
    {
        if (pending.empty())
            return;
        const Style style = parser.Current();
        runs.push_back({std::move(pending), style.Tint, style.Bold, style.Italic, style.Scale});
        // A moved-from string has unspecified contents, so it is emptied explicitly before reuse.
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == '<')
        {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos)
            {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // The tag is tried on a copy because flush still needs the old style for the text
                // before the tag; only then does the copy take over.
                Parser probe = parser;
                if (probe.Apply(tag))
                {
                    flush();
                    parser = probe;
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '<' that opens no valid tag is kept as text, and scanning goes on with the next
        // character. In "1 < 2 <b>" the first candidate, " 2 <b", is refused, yet the real tag is
        // still found.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text)
{
    std::string plain;
    for (const auto& run : ParseRichText(text, Color::White(), 1.0f))
        plain += run.Text;
    return plain;
}
} // namespace Engine::UI
