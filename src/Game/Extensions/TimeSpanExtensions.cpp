/*
 * Converts between spans and mm:ss text for labels. Writing cuts to whole seconds and drops the
 * hours, so reading the text back can give a smaller span than the one written.
 */
#include "Game/Extensions/TimeSpanExtensions.h"

#include "engine/UI/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Vantrel::Game::Extensions
{
namespace
{
// At least two digits, the sign before them.
std::string TwoDigits(std::int64_t value)
{
    char buffer[24];
    // The sign is written apart because %02lld counts it as part of the width: -5 becomes -05 this
    // way, not -5.
    const int length = value < 0
                           ? std::snprintf(buffer, sizeof buffer, "-%02lld", static_cast<long long>(-value))
                           : std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool ReadWhole(std::string_view text, std::int64_t& value)
{
    // from_chars accepts a minus but no plus, so one plus is skipped first; the end check then
    // refuses leftovers such as 5s.
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
} // namespace

std::string TimeSpanExtensions::ToStringMS(TimeSpan span)
{
    const double whole = std::trunc(span.count());
    // Far beyond any match: keep the conversion defined.
    const auto seconds = std::abs(whole) < 9.0e15 ? static_cast<std::int64_t>(whole) : std::int64_t{0};
    // 125.7 s is cut to 125, which gives 2 and 5, so 02:05.
    return TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

TimeSpan TimeSpanExtensions::FromStringMS(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size())
    {
        const std::size_t colon = text.find(':', start);
        const std::size_t end = colon == std::string_view::npos ? text.size() : colon;
        if (end > start)
        {
            parts.push_back(text.substr(start, end - start));
        }
        // Without a further colon, end is text.size(), so this step passes it and ends the loop.
        start = end + 1;
    }
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    // Parts between the first and the last are ignored; 02:05 gives 2 * 60 + 5 = 125 s.
    if (parts.empty() || !ReadWhole(parts.front(), minutes) || !ReadWhole(parts.back(), seconds))
    {
        return TimeSpan::zero();
    }
    return TimeSpan(static_cast<double>(minutes) * 60.0 + static_cast<double>(seconds));
}

void TimeSpanExtensions::SetTextMS(Engine::UI::Text& label, TimeSpan time)
{
    label.SetText(ToStringMS(time));
}
} // namespace Vantrel::Game::Extensions
