/*
 * Builds the key events for the analytics and attribution services. An attribution event takes its
 * name through DefaultEvent, which looks up the matching token in a map filled from the build
 * settings; an analytics event needs only its name and skips the map.
 */
#include "Game/Constants/BI.h"

#include "BuildSettings.h"

#include <stdexcept>

namespace Vantrel::Game::Constants
{
using Modules::Reporting::Model::Event::Base::AnalyticsEvent;
using Modules::Reporting::Model::Event::Base::AttributionEvent;

const std::map<std::string, std::pair<std::string, std::string>, std::less<>>& BI::Attribution::EventsMap()
{
    // Built on the first call and kept for the rest of the run. A new attribution event needs an
    // entry here before DefaultEvent can make it.
    static const std::map<std::string, std::pair<std::string, std::string>, std::less<>> map{
        {std::string(Played10MatchesDuringFirstSessionEventName),
         {std::string(BuildSettings::AttributionPlayed10MatchesTokens[0]),
          std::string(BuildSettings::AttributionPlayed10MatchesTokens[1])}},
        {std::string(ReturnedAfter24HoursEventName),
         {std::string(BuildSettings::AttributionReturnedAfter24HoursTokens[0]),
          std::string(BuildSettings::AttributionReturnedAfter24HoursTokens[1])}},
    };
    return map;
}

std::string BI::Attribution::GetEventToken(std::string_view eventName)
{
    const auto& map = EventsMap();
    // The map's std::less<> compares a string_view with the string keys directly, so the lookup
    // makes no temporary string.
    const auto found = map.find(eventName);
    if (found == map.end())
    {
        throw std::out_of_range("The given key '" + std::string(eventName) +
                                "' was not present in the attribution events map");
    }
    return found->second.second;
}

AttributionEvent BI::Attribution::DefaultEvent(std::string_view name)
{
    // An unknown name makes GetEventToken throw, so no event without a token is ever returned.
    return AttributionEvent(std::string(name), ThirdParty::Sdk::AttributionSdkEvent(GetEventToken(name)));
}

AttributionEvent BI::Attribution::Played10MatchesDuringFirstSession()
{
    return DefaultEvent(Played10MatchesDuringFirstSessionEventName);
}

AttributionEvent BI::Attribution::ReturnedAfter24Hours()
{
    return DefaultEvent(ReturnedAfter24HoursEventName);
}

AnalyticsEvent BI::Analytics::Played10MatchesDuringFirstSession()
{
    // Inside Analytics the constant is that struct's own, so this event is named
    // "first_session_10_matches", while its attribution counterpart is
    // "user_played_10_matches_during_first_session".
    return AnalyticsEvent(std::string(Played10MatchesDuringFirstSessionEventName), {});
}

AnalyticsEvent BI::Analytics::ReturnedAfter24Hours()
{
    return AnalyticsEvent(std::string(ReturnedAfter24HoursEventName), {});
}

} // namespace Vantrel::Game::Constants
