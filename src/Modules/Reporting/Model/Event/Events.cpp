/*
 * Builds the specific usage events. Each Provide here first has its base class make the named
 * event with the shared properties, then appends its own. Since the first writer of a key wins,
 * nothing added here can replace what a decorator wrote.
 */
#include "Extensions/ArgumentErrors.h"
#include "Game/Constants/BI.h"
#include "Modules/Reporting/Model/Event/EndGameReasonBIEvent.h"
#include "Modules/Reporting/Model/Event/ErrorBIEvent.h"
#include "Modules/Reporting/Model/Event/MatchBIEndEvent.h"
#include "Modules/Reporting/Model/Event/SettingsClickBIEvents.h"

#include <chrono>
#include <cmath>

namespace Vantrel::Modules::Reporting::Model::Event
{
using Game::Constants::BI;
using Property = BI::Event::Property;

namespace
{
// The custom number format "####": whole, halves away from zero, and no digit at all for zero.
std::string WholeSecondsText(double seconds)
{
    // For example, 0.4 rounds to 0 and gives empty text, 0.5 gives "1" and 83.5 gives "84".
    const long long whole = std::llround(seconds);
    return whole == 0 ? std::string() : std::to_string(whole);
}
} // namespace

Base::BIEvent ErrorBIEvent::Provide(std::string message)
{
    // This Provide takes a std::string, so it hides the inherited one instead of overriding it;
    // the base version has to be named.
    Base::BIEvent event = DeviceBIEvent::Provide(BI::Event::Name::Error);
    event.TryAdd(Property::ErrorMessage, std::move(message));
    return event;
}

Base::BIEvent MatchBIEndEvent::Provide(const Match::Model::MatchResult& resultInfo)
{
    Base::BIEvent event = MatchBIEvent::Provide(BI::Event::Name::MatchEnd);
    // Fixed text: nothing in resultInfo is consulted for the status.
    event.TryAdd(Property::Status, std::string("win"));
    event.TryAdd(Property::Moves, std::to_string(resultInfo.Moves));
    event.TryAdd(Property::Scores, std::to_string(resultInfo.Score));
    event.TryAdd(Property::Time, WholeSecondsText(resultInfo.Time.count()));
    return event;
}

Base::BIEvent EndGameReasonBIEvent::Provide(Match::Model::EndGameReason reason)
{
    using Match::Model::EndGameReason;
    std::string_view name;
    std::string_view source;
    switch (reason)
    {
    // The reason settles two things: new deal or restart picks the event name, forced or not picks
    // the source. NewDeal and ForceNewDeal thus share a name and differ only in source.
    case EndGameReason::NewDeal:
        name = BI::Event::Name::NewDealClick;
        source = "winpopup";
        break;
    case EndGameReason::Restart:
        name = BI::Event::Name::NewGameReplayClick;
        source = "winpopup";
        break;
    case EndGameReason::ForceNewDeal:
        name = BI::Event::Name::NewDealClick;
        source = "ingame";
        break;
    case EndGameReason::ForceRestart:
        name = BI::Event::Name::NewGameReplayClick;
        source = "ingame";
        break;
    default:
        // Thrown before the event is built, so a bad reason takes no number from the base
        // decorator's counter.
        throw Extensions::ArgumentOutOfRangeError(
            "reason", "Specified argument was out of the range of valid values. Actual value was " +
                          std::to_string(static_cast<int>(reason)) + ".");
    }
    Base::BIEvent event = MatchBIEvent::Provide(name);
    event.TryAdd(Property::Source, std::string(source));
    return event;
}

Base::BIEvent SettingsToggleBIEvent::Provide(bool toggleResult)
{
    Base::BIEvent event = DefaultBIEvent::Provide(_eventName);
    event.TryAdd(Property::Toggle, std::string(toggleResult ? "on" : "off"));
    return event;
}

// The three toggle providers differ only in the name passed on here. The base keeps it as a view,
// so the text must outlive the provider.
SettingsMusicClickBIEvent::SettingsMusicClickBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo)
    : SettingsToggleBIEvent(std::move(baseInfo), BI::Event::Name::SettingsMusicClick)
{
}

SettingsSoundClickBIEvent::SettingsSoundClickBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo)
    : SettingsToggleBIEvent(std::move(baseInfo), BI::Event::Name::SettingsSoundClick)
{
}

SettingsVibrateClickReportBIEvent::SettingsVibrateClickReportBIEvent(
    std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo)
    : SettingsToggleBIEvent(std::move(baseInfo), BI::Event::Name::SettingsVibrateClick)
{
}

} // namespace Vantrel::Modules::Reporting::Model::Event
