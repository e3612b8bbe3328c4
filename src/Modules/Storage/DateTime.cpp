/*
 * Turns DateTime values into ISO text and back, with zone offsets taken from the clock passed in.
 * ToIsoString writes date and time, then a fraction if there is one, then a suffix chosen by the
 * kind. ParseIsoString walks the text with one index, which ReadNumber and Expect advance only on
 * success, and gives nullopt when a piece does not fit or text is left over.
 */
#include "Modules/Storage/DateTime.h"

#include "engine/Core/Clock.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Vantrel::Modules::Storage
{
namespace
{
using namespace std::chrono;

// The system clock counts nanoseconds and spans only the years 1677 to 2262; a date outside that span
// asks the zone about the span's nearest end instead of overflowing the conversion.
system_clock::time_point ToSystemTime(DateTime::TimePoint at)
{
    // Both bounds sit one tick inside the range, so converting a clamped value back to the finer
    // unit cannot overflow, whichever way the cast rounded.
    constexpr auto earliest =
        time_point_cast<DateTime::Ticks>(system_clock::time_point::min()) + DateTime::Ticks{1};
    constexpr auto latest =
        time_point_cast<DateTime::Ticks>(system_clock::time_point::max()) - DateTime::Ticks{1};
    return time_point_cast<system_clock::duration>(std::clamp(at, earliest, latest));
}

std::chrono::seconds OffsetAtWallTime(DateTime::TimePoint wall, const Engine::Core::IWallClock& zone)
{
    // The offset depends on the UTC moment, which is not known yet, so the wall time is first
    // treated as UTC and the guess then corrected. If a zone goes from +1 to +2 at 01:00 UTC, wall
    // time 01:30 first gives +2, then asks about 23:30 the day before and gets +1.
    const auto offset = zone.LocalOffset(ToSystemTime(wall));
    return zone.LocalOffset(ToSystemTime(wall - offset));
}

bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value)
{
    if (at + digits > text.size())
    {
        return false;
    }
    // from_chars would accept a minus sign or stop early at a non-digit, so every character is
    // checked first and its result needs no test.
    for (std::size_t i = at; i < at + digits; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return false;
        }
    }
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    at += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c)
{
    if (at < text.size() && text[at] == c)
    {
        ++at;
        return true;
    }
    return false;
}
} // namespace

std::string ToIsoString(const DateTime& value, const Engine::Core::IWallClock& zone)
{
    // floor rounds down before 1970 too, which keeps the time of day non-negative: one tick before
    // the epoch becomes the previous day at 23:59:59.9999999.
    const auto day = floor<days>(value.Value);
    const year_month_day date{day};
    const DateTime::Ticks sinceMidnight = value.Value - day;
    const hh_mm_ss<DateTime::Ticks> time{sinceMidnight};
    char buffer[64];
    int length =
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()));
    std::string text(buffer, static_cast<std::size_t>(length));
    const auto fraction = time.subseconds().count();
    if (fraction != 0)
    {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        std::string digits = buffer;
        // Stops before the point, because a nonzero fraction has a nonzero digit: 2500000 ticks
        // give .2500000, cut to .25.
        while (digits.back() == '0')
        {
            digits.pop_back();
        }
        text += digits;
    }
    switch (value.Kind)
    {
    case DateTimeKind::Utc:
        text += 'Z';
        break;
    case DateTimeKind::Local:
    {
        const auto offset = OffsetAtWallTime(value.Value, zone);
        const auto minutes = duration_cast<std::chrono::minutes>(offset).count();
        // The sign is written apart from the digits, since -30 / 60 is 0 and would lose it; -30
        // minutes becomes -00:30.
        const long long magnitude = minutes < 0 ? -minutes : minutes;
        length = std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                               magnitude / 60, magnitude % 60);
        text.append(buffer, static_cast<std::size_t>(length));
        break;
    }
    case DateTimeKind::Unspecified:
        break;
    }
    return text;
}

std::optional<DateTime> ParseIsoString(std::string_view text, const Engine::Core::IWallClock& zone)
{
    std::size_t at = 0;
    int yearValue = 0, monthValue = 0, dayValue = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, at, 4, yearValue) || !Expect(text, at, '-') ||
        !ReadNumber(text, at, 2, monthValue) || !Expect(text, at, '-') ||
        !ReadNumber(text, at, 2, dayValue) || !Expect(text, at, 'T') || !ReadNumber(text, at, 2, hour) ||
        !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) || !Expect(text, at, ':') ||
        !ReadNumber(text, at, 2, second))
    {
        return std::nullopt;
    }
    const year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                              day{static_cast<unsigned>(dayValue)}};
    // ReadNumber checks digits, not ranges. This refuses month 13, 30 February and a leap second
    // written as 60; negatives cannot occur.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
    {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, at, '.'))
    {
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        {
            // Digits past the seventh are read but dropped without rounding, and shorter fractions
            // are padded below: 25 is multiplied by ten five times, giving 2500000 ticks.
            if (digits < 7)
            {
                fraction = fraction * 10 + (text[at] - '0');
            }
            ++digits;
            ++at;
        }
        if (digits == 0)
        {
            return std::nullopt;
        }
        for (; digits < 7; ++digits)
        {
            fraction *= 10;
        }
    }
    DateTime result;
    result.Value = time_point_cast<DateTime::Ticks>(sys_days{date}) + hours{hour} + minutes{minute} +
                   seconds{second} + DateTime::Ticks{fraction};
    if (at == text.size())
    {
        result.Kind = DateTimeKind::Unspecified;
        return result;
    }
    if (Expect(text, at, 'Z'))
    {
        result.Kind = DateTimeKind::Utc;
        return at == text.size() ? std::optional(result) : std::nullopt;
    }
    if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
    {
        return std::nullopt;
    }
    const bool negative = text[at++] == '-';
    int offsetHours = 0, offsetMinutes = 0;
    if (!ReadNumber(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
        !ReadNumber(text, at, 2, offsetMinutes) || at != text.size() || offsetMinutes > 59)
    {
        return std::nullopt;
    }
    const minutes offset{(offsetHours * 60 + offsetMinutes) * (negative ? -1 : 1)};
    // The text's own offset only serves to find the UTC moment and is not kept. 16:07:09+02:00 is
    // 14:07:09 UTC, stored as 09:07:09 when the clock's zone is at -05:00.
    const auto utc = result.Value - offset;
    result.Value = utc + zone.LocalOffset(ToSystemTime(utc));
    result.Kind = DateTimeKind::Local;
    return result;
}
} // namespace Vantrel::Modules::Storage
