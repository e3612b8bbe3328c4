// The reporting vocabulary: usage event names and property keys, and the key events of the analytics and
// attribution services.
#pragma once

#include "Modules/Reporting/Model/Event/Base/AnalyticsEvent.h"
#include "Modules/Reporting/Model/Event/Base/AttributionEvent.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Game::Constants
{

// Only constants and static functions live here, so no object of it is needed. The string
// constants are static constexpr members and therefore inline: the header can be included in many
// source files without a separate definition for each.
struct BI
{
    // Keeps event names apart from property keys, so a use such as Event::Name::Error or
    // Event::Property::Source shows which of the two it is.
    struct Event
    {
        // The string is what a report would carry, the C++ name is only for the code. Renaming a
        // constant changes nothing in the data, while editing its text starts a different event
        // name.
        struct Name
        {
            static constexpr std::string_view Error = "error";
            static constexpr std::string_view PlayClick = "play_click";
            static constexpr std::string_view MatchStart = "match_start";
            static constexpr std::string_view MatchEnd = "match_end";
            static constexpr std::string_view NewDealClick = "new_deal_click";
            static constexpr std::string_view NewGameReplayClick = "new_game_replay_click";
            static constexpr std::string_view SettingsMusicClick = "settings_music_click";
            static constexpr std::string_view SettingsSoundClick = "settings_sound_click";
            static constexpr std::string_view SettingsTutorialClick = "settings_tutorial_click";
            static constexpr std::string_view SettingsVibrateClick = "settings_vibrate_click";
            static constexpr std::string_view TutorialShow = "tutorial_show";
            static constexpr std::string_view UndoClick = "undo_click";
            static constexpr std::string_view AppLaunch = "app_launch";
            static constexpr std::string_view FirstAppLaunch = "first_app_launch";
            static constexpr std::string_view HintClick = "hint_click";
            static constexpr std::string_view WinGamePopupShow = "win_game_popup_show";
            // The text has no underscore between "auto" and "complete", unlike the word split in
            // the C++ name.
            static constexpr std::string_view AutoCompleteClick = "autocomplete_click";
            static constexpr std::string_view SettingsInfoClick = "settings_info_click";
        };

        // Each key is a view of a string literal, which lives for the whole run, so a copy of the
        // view may be kept freely. Code that needs a std::string has to convert explicitly, as
        // BI.cpp does for the event names.
        struct Property
        {
            static constexpr std::string_view Source = "source";
            static constexpr std::string_view MatchId = "match_id";
            static constexpr std::string_view LayoutId = "layout_id";
            // The qualifier comes last in the text, so this key sorts right after "layout_id".
            static constexpr std::string_view RawLayoutId = "layout_id_raw";
            static constexpr std::string_view Platform = "platform";
            static constexpr std::string_view DeviceName = "device_name";
            static constexpr std::string_view DeviceType = "device_type";
            static constexpr std::string_view DeviceModel = "device_model";
            static constexpr std::string_view ProcessorType = "processor_type";
            static constexpr std::string_view OperatingSystem = "operating_system";
            // The text spells out "identifier", where the C++ name has Id.
            static constexpr std::string_view UniqueDeviceId = "unique_device_identifier";
            static constexpr std::string_view ErrorMessage = "error_message";
            static constexpr std::string_view Time = "time";
            static constexpr std::string_view Moves = "moves";
            static constexpr std::string_view Scores = "scores";
            static constexpr std::string_view Status = "status";
            static constexpr std::string_view Id = "id";
            static constexpr std::string_view IsDebug = "is_debug";
            // The key itself says UTC, which the C++ name does not, so a local time under this key
            // would be misread.
            static constexpr std::string_view ClientTime = "client_utc_time";
            static constexpr std::string_view UnityVersion = "unity_version";
            static constexpr std::string_view ClientVersion = "client_version";
            static constexpr std::string_view Toggle = "toggle";
        };
    };

    // Events of the attribution service, each known to the service by a token (a build setting).
    struct Attribution
    {
        // Serves both as the key in EventsMap and as the name of the event, so the map and the
        // function that makes the event must use this same constant.
        static constexpr std::string_view Played10MatchesDuringFirstSessionEventName =
            "user_played_10_matches_during_first_session";
        static constexpr std::string_view ReturnedAfter24HoursEventName = "user_returned_after_24h";

        // Event name -> the pair of tokens the service gave the event; the second one is sent.
        static const std::map<std::string, std::pair<std::string, std::string>, std::less<>>& EventsMap();
        // Throws std::out_of_range for a name that is not in EventsMap.
        static std::string GetEventToken(std::string_view eventName);
        // The name must be a key of EventsMap; for any other name the exception from GetEventToken
        // passes through to the caller.
        static Modules::Reporting::Model::Event::Base::AttributionEvent DefaultEvent(std::string_view name);
        static Modules::Reporting::Model::Event::Base::AttributionEvent Played10MatchesDuringFirstSession();
        static Modules::Reporting::Model::Event::Base::AttributionEvent ReturnedAfter24Hours();
    };

    // Declares its own constants under the same C++ names as Attribution, so each struct's
    // functions pick up their own text. Outside these structs the name must be qualified, or the
    // wrong service's text may be used.
    struct Analytics
    {
        static constexpr std::string_view Played10MatchesDuringFirstSessionEventName =
            "first_session_10_matches";
        // Has the same text as the attribution constant, but is separate: changing one leaves the
        // other as it was.
        static constexpr std::string_view ReturnedAfter24HoursEventName = "user_returned_after_24h";

        // The event is made with an empty second argument and reads no build setting, so unlike
        // the attribution functions it cannot fail on a missing map entry.
        static Modules::Reporting::Model::Event::Base::AnalyticsEvent Played10MatchesDuringFirstSession();
        static Modules::Reporting::Model::Event::Base::AnalyticsEvent ReturnedAfter24Hours();
    };
};

} // namespace Vantrel::Game::Constants
