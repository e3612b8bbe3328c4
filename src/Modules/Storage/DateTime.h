#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time of day with its kind, as stored values carry it: a UTC moment, a local
// wall-clock time, or a time of unspecified zone. Value counts 100-nanosecond ticks; for a local
// time it holds the local wall-clock reading. The default is the minimum date, 0001-01-01T00:00:00.
//
// Text form (ISO 8601): "2024-03-05T14:07:09.25Z" for UTC, "2024-03-05T16:07:09.25+02:00" for local
// (the zone's offset at that time), no suffix for unspecified; one to seven fraction digits without
// trailing zeros, no point when the fraction is zero.

namespace Engine::Core
{
class IWallClock;
}

namespace Vantrel::Modules::Storage
{
enum class DateTimeKind
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

struct DateTime
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static constexpr TimePoint MinValue()
    {
        return std::chrono::time_point_cast<Ticks>(
            std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1});
    }

    TimePoint Value = MinValue();
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static DateTime FromUtc(std::chrono::system_clock::time_point utc)
    {
        return {std::chrono::time_point_cast<Ticks>(utc), DateTimeKind::Utc};
    }

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The ISO text; a local time takes its offset from the clock's zone.
std::string ToIsoString(const DateTime& value, const Engine::Core::IWallClock& zone);
// The value of an ISO text: "Z" reads as UTC, an offset as local time in the clock's zone, neither
// as unspecified; none when the text is not of that form.
std::optional<DateTime> ParseIsoString(std::string_view text, const Engine::Core::IWallClock& zone);
} // namespace Vantrel::Modules::Storage
