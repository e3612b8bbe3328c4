/*
 * Stamps an event with a running number, the current UTC time and facts about the build. Each
 * value is offered through TryAdd, so a key the event already holds keeps its value.
 */
#include "Modules/Reporting/Model/Decorator/BaseInfoDecorator.h"

#include "BuildSettings.h"
#include "Game/Constants/BI.h"

#include <cstdio>

namespace Vantrel::Modules::Reporting::Model::Decorator
{
using Property = Game::Constants::BI::Event::Property;

Event::Base::BIEvent& BaseInfoDecorator::Decorate(Event::Base::BIEvent& data) const
{
    // fetch_add returns the count before the addition, so the + 1 makes the first id 1. The number
    // is used up even when the event already has an id.
    const int id = _counter.fetch_add(1, std::memory_order_relaxed) + 1;
    data.TryAdd(Property::Id, std::to_string(id));
    data.TryAdd(Property::ClientTime, FormatGeneralDateTime(_wallClock->UtcNow()));
    data.TryAdd(Property::ClientVersion, _application->Version());
    data.TryAdd(Property::UnityVersion, std::string(BuildSettings::EngineVersion));
    data.TryAdd(Property::IsDebug, std::string(_devSwitch->IsEnable() ? "True" : "False"));
    return data;
}

std::string BaseInfoDecorator::FormatGeneralDateTime(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    // floor rounds down even before 1970, so time - day is never negative.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

} // namespace Vantrel::Modules::Reporting::Model::Decorator
