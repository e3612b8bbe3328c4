/*
 * Builds usage events with BIEvent::Create and Provide and checks their names, the order of their
 * keys and their values, without sending anything. Create finds its providers through the live
 * ReportingRoot, so a root has to exist before an event is built. The fixture makes a new root for
 * each test, which is why ids start at "1" again. Values come from the root's clock, developer
 * switch, device and match at the moment Provide runs, so tests change those first and build
 * afterwards.
 */
#include "BuildSettings.h"
#include "Extensions/ArgumentErrors.h"
#include "Game/Constants/BI.h"
#include "Modules/Reporting/Model/Event/Base/DeviceBIEvent.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"
#include "Modules/Reporting/Model/Event/EndGameReasonBIEvent.h"
#include "Modules/Reporting/Model/Event/ErrorBIEvent.h"
#include "Modules/Reporting/Model/Event/MatchBIEndEvent.h"
#include "Modules/Reporting/Model/Event/SettingsClickBIEvents.h"
#include "Modules/Reporting/support/ReportingRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vantrel::Tests::Reporting
{
namespace
{
using namespace Modules::Reporting::Model::Event;
using Base::BIEvent;
using Game::Constants::BI;
using Modules::Match::Model::EndGameReason;
using Modules::Match::Model::MatchResult;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Returns the keys in the order of Entries, which lets the tests check the order as well as the
// set.
std::vector<std::string> Keys(const BIEvent& event)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.Entries())
    {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> Value(const BIEvent& event, std::string_view key)
{
    // Find returns null for a missing key and a pointer to an empty optional for a key without a
    // value. Both end as nullopt here, but the missing key also marks the test as failed, so a
    // comparison with nullopt can't pass by mistake.
    const std::optional<std::string>* value = event.Find(key);
    if (value == nullptr)
    {
        ADD_FAILURE() << "no key " << key;
        return std::nullopt;
    }
    return *value;
}

// The order counts, because these lists are compared element by element with the keys of an event.
const std::vector<std::string> BaseKeys{"id", "client_utc_time", "client_version", "unity_version",
                                        "is_debug"};
const std::vector<std::string> MatchKeys{"match_id", "layout_id", "layout_id_raw"};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
    {
        // Keeps the order of the parts and does not remove duplicates, so a key listed twice would
        // have to appear twice in the event.
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class UsageEventsTest : public testing::Test
{
  protected:
    // Must live for the whole test, since Create throws once no root is left.
    ReportingRoot Reporting;
};

TEST_F(UsageEventsTest, EachProviderBuildsItsEventWithItsKeysInOrder)
{
    struct Case
    {
        const char* Provider;
        // A function and not a finished event, so that the event is built inside the loop, next to
        // the checks on it.
        std::function<BIEvent()> Build;
        std::string Name;
        std::vector<std::string> Keys;
    };
    const std::vector<std::string> deviceOrder{
        "device_name",      "device_model", "processor_type",          "platform",
        "operating_system", "device_type",  "unique_device_identifier"};
    const Case cases[] = {
        {"DefaultBIEvent",
         [] { return BIEvent::Create<Base::DefaultBIEvent>().Provide(BI::Event::Name::PlayClick); },
         "play_click", BaseKeys},
        {"DeviceBIEvent",
         [] { return BIEvent::Create<Base::DeviceBIEvent>().Provide(BI::Event::Name::AppLaunch); },
         "app_launch", Concat({BaseKeys, deviceOrder})},
        {"MatchBIEvent",
         [] { return BIEvent::Create<Base::MatchBIEvent>().Provide(BI::Event::Name::UndoClick); },
         "undo_click", Concat({BaseKeys, MatchKeys})},
        {"ErrorBIEvent", [] { return BIEvent::Create<ErrorBIEvent>().Provide("[Error]x=>"); }, "error",
         Concat({BaseKeys, deviceOrder, {"error_message"}})},
        {"MatchBIEndEvent", [] { return BIEvent::Create<MatchBIEndEvent>().Provide(MatchResult{}); },
         "match_end", Concat({BaseKeys, MatchKeys, {"status", "moves", "scores", "time"}})},
        {"SettingsMusicClickBIEvent",
         [] { return BIEvent::Create<SettingsMusicClickBIEvent>().Provide(false); }, "settings_music_click",
         Concat({BaseKeys, {"toggle"}})},
        {"SettingsSoundClickBIEvent",
         [] { return BIEvent::Create<SettingsSoundClickBIEvent>().Provide(true); }, "settings_sound_click",
         Concat({BaseKeys, {"toggle"}})},
        {"SettingsVibrateClickReportBIEvent",
         [] { return BIEvent::Create<SettingsVibrateClickReportBIEvent>().Provide(true); },
         "settings_vibrate_click", Concat({BaseKeys, {"toggle"}})},
    };
    for (const Case& c : cases)
    {
        const BIEvent event = c.Build();
        EXPECT_EQ(event.EventName(), c.Name) << c.Provider;
        // The provider's name goes into the failure text because all rows share these two checks.
        EXPECT_THAT(Keys(event), ElementsAreArray(c.Keys)) << c.Provider;
    }
}

TEST_F(UsageEventsTest, BaseValuesCountEveryDecoratedEventAndFollowTheDeveloperSwitch)
{
    const BIEvent first = BIEvent::Create<Base::DefaultBIEvent>().Provide("a");
    // The result is thrown away, but building it still uses up id 2, so the next event gets 3. Ids
    // therefore count built events, not reported ones.
    BIEvent::Create<Base::DefaultBIEvent>().Provide("built but never reported");
    // 30 hours after 14:07:09 on 5 March is 20:07:09 on 6 March, so both the date and the hour
    // have to move.
    Reporting.WallClock->Advance(std::chrono::hours{30});
    Reporting.SetDeveloperMode(true);
    // A different provider than before, which shows that the id counter is shared between
    // providers and not kept in each.
    const BIEvent third = BIEvent::Create<Base::MatchBIEvent>().Provide("b");

    EXPECT_EQ(Value(first, "id"), "1");
    EXPECT_EQ(Value(first, "client_utc_time"), "03/05/2024 14:07:09");
    EXPECT_EQ(Value(first, "client_version"), "2.4.1");
    EXPECT_EQ(Value(first, "unity_version"), std::string(BuildSettings::EngineVersion));
    EXPECT_EQ(Value(first, "is_debug"), "False");
    EXPECT_EQ(Value(third, "id"), "3");
    EXPECT_EQ(Value(third, "client_utc_time"), "03/06/2024 20:07:09");
    EXPECT_EQ(Value(third, "is_debug"), "True");
}

TEST_F(UsageEventsTest, DeviceValuesComeFromTheDeviceAndThePlatformSetting)
{
    // Set before the event is built, because the platform is read at that moment.
    Reporting.Application->SetPlatform(Engine::Platform::RuntimePlatform::IPhonePlayer);
    const BIEvent event = BIEvent::Create<ErrorBIEvent>().Provide("[Exception]boom=>trace");
    EXPECT_EQ(Value(event, "device_name"), "test-host");
    EXPECT_EQ(Value(event, "device_model"), "ThinkBox");
    EXPECT_EQ(Value(event, "processor_type"), "Test CPU 9000");
    EXPECT_EQ(Value(event, "platform"), "IPhonePlayer");
    EXPECT_EQ(Value(event, "operating_system"), "Linux 6.1");
    EXPECT_EQ(Value(event, "device_type"), "Handheld");
    EXPECT_EQ(Value(event, "unique_device_identifier"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Value(event, "error_message"), "[Exception]boom=>trace");
    // Five base keys, seven device keys and the message make 13.
    EXPECT_EQ(event.Entries().size(), 13u);
}

TEST_F(UsageEventsTest, MatchKeysAreAbsentBeforeTheFirstMatchAndReadWhenTheEventIsBuilt)
{
    // Built while the match ids are still empty. Setting them afterwards must not change this
    // event, which keeps its three match keys without values.
    const BIEvent before = BIEvent::Create<Base::MatchBIEvent>().Provide(BI::Event::Name::HintClick);
    auto& info = Reporting.Match->Match.InfoValues;
    info.MatchIdValue = "6f1c2a04-93d4-4e8b-8a52-0c5f7e1d2b39";
    info.LayoutIdValue = "easy_2";
    info.RawLayoutIdValue = "easy_2_seed_51";
    const BIEvent after = BIEvent::Create<Base::MatchBIEvent>().Provide(BI::Event::Name::HintClick);

    for (const std::string& key : MatchKeys)
    {
        // The keys are present even without a match; a left-out key would fail inside Value.
        EXPECT_EQ(Value(before, key), std::nullopt) << key;
    }
    EXPECT_EQ(Value(after, "match_id"), "6f1c2a04-93d4-4e8b-8a52-0c5f7e1d2b39");
    EXPECT_EQ(Value(after, "layout_id"), "easy_2");
    EXPECT_EQ(Value(after, "layout_id_raw"), "easy_2_seed_51");
}

TEST_F(UsageEventsTest, MatchEndWritesTheResultWithWholeSecondsRoundedHalfAwayFromZero)
{
    const struct
    {
        double Seconds;
        // The rows cover the edges of rounding: 0.4 rounds to zero, and zero is written as an
        // empty text and not as "0". 2.5 gives 3, where rounding half to even would give 2. 3600.5
        // gives 3601, plain seconds without hours or minutes.
        const char* Time;
    } cases[] = {{0.0, ""}, {0.4, ""}, {0.5, "1"}, {2.5, "3"}, {59.49, "59"}, {3600.5, "3601"}};
    for (const auto& c : cases)
    {
        const BIEvent event = BIEvent::Create<MatchBIEndEvent>().Provide(
            MatchResult{.IsScorable = true,
                        .Moves = 125,
                        .Score = 4310,
                        .Time = std::chrono::duration<double>(c.Seconds)});
        EXPECT_EQ(Value(event, "time"), c.Time) << c.Seconds;
        EXPECT_EQ(Value(event, "status"), "win");
        EXPECT_EQ(Value(event, "moves"), "125");
        EXPECT_EQ(Value(event, "scores"), "4310");
    }
}

TEST_F(UsageEventsTest, EndGameReasonsNameTheEventAndItsSource)
{
    // The reasons form two pairs with the same event names. Only the source tells a click in the
    // win popup from one during the game.
    const struct
    {
        EndGameReason Reason;
        const char* Name;
        const char* Source;
    } cases[] = {
        {EndGameReason::NewDeal, "new_deal_click", "winpopup"},
        {EndGameReason::Restart, "new_game_replay_click", "winpopup"},
        {EndGameReason::ForceNewDeal, "new_deal_click", "ingame"},
        {EndGameReason::ForceRestart, "new_game_replay_click", "ingame"},
    };
    for (const auto& c : cases)
    {
        const BIEvent event = BIEvent::Create<EndGameReasonBIEvent>().Provide(c.Reason);
        EXPECT_EQ(event.EventName(), c.Name);
        EXPECT_EQ(Value(event, "source"), c.Source);
        EXPECT_EQ(event.Entries().size(), 9u);
    }
    try
    {
        // A cast can make an enum value that none of the rows above uses. The error is caught by
        // hand, and not with EXPECT_THROW, so that its parameter name can be checked too.
        BIEvent::Create<EndGameReasonBIEvent>().Provide(static_cast<EndGameReason>(4));
        FAIL() << "an unmapped reason must fail";
    }
    catch (const Extensions::ArgumentOutOfRangeError& error)
    {
        EXPECT_EQ(error.ParamName(), "reason");
    }
}

TEST_F(UsageEventsTest, TogglesWriteOnAndOff)
{
    // The flag is written as a word, "on" or "off", unlike is_debug, which is written as "True" or
    // "False".
    EXPECT_EQ(Value(BIEvent::Create<SettingsMusicClickBIEvent>().Provide(false), "toggle"), "off");
    EXPECT_EQ(Value(BIEvent::Create<SettingsMusicClickBIEvent>().Provide(true), "toggle"), "on");
}

TEST_F(UsageEventsTest, ProvidersAreMadeOncePerRootAndDecoratorsNeverOverwrite)
{
    auto& provider = BIEvent::Create<Base::MatchBIEvent>();
    // Compares addresses: the second call must return the same object, not an equal one.
    EXPECT_EQ(&provider, &BIEvent::Create<Base::MatchBIEvent>());

    BIEvent event("custom");
    event.TryAdd("id", std::string("mine"));
    // The return value tells whether the key was added; on false the first value stays.
    EXPECT_FALSE(event.TryAdd("id", std::string("second")));
    const Modules::Reporting::Model::Decorator::BaseInfoDecorator decorator(
        Reporting.DevSwitch, Reporting.Application, Reporting.WallClock);
    // The event already has an "id", so the decorator adds only the other four base keys. As "id"
    // was put in first, the order still matches BaseKeys.
    event.Decorate(decorator);
    EXPECT_EQ(Value(event, "id"), "mine");
    EXPECT_THAT(Keys(event), ElementsAreArray(BaseKeys));
}

TEST(UsageEventsRootTest, AnotherRootGetsProvidersOfItsOwn)
{
    {
        // The block ends the life of this root, so that the Create call after it finds none and
        // throws.
        ReportingRoot reporting;
        EXPECT_EQ(Value(BIEvent::Create<Base::DefaultBIEvent>().Provide("a"), "id"), "1");
    }
    EXPECT_THROW(BIEvent::Create<Base::MatchBIEvent>(), std::logic_error);
    ReportingRoot next;
    next.Match->Match.InfoValues.MatchIdValue = "m2";
    // The id is "1" again because the counter belongs to the root. The match id below shows that
    // the provider reads the new root's match and not that of the destroyed one.
    EXPECT_EQ(Value(BIEvent::Create<Base::DefaultBIEvent>().Provide("a"), "id"), "1");
    EXPECT_EQ(Value(BIEvent::Create<Base::MatchBIEvent>().Provide("b"), "match_id"), "m2");
}

TEST(ReportingConstantsTest, KeyEventsCarryTheirNamesAndTheSecondTokenOfTheirPair)
{
    const auto played = BI::Attribution::Played10MatchesDuringFirstSession();
    EXPECT_EQ(played.Name, "user_played_10_matches_during_first_session");
    // Index 1 is the second token of the pair. The expected value comes from the build settings,
    // so the test holds for whatever tokens are set there.
    EXPECT_EQ(played.Event.EventToken(), std::string(BuildSettings::AttributionPlayed10MatchesTokens[1]));
    const auto returned = BI::Attribution::ReturnedAfter24Hours();
    EXPECT_EQ(returned.Name, "user_returned_after_24h");
    EXPECT_EQ(returned.Event.EventToken(),
              std::string(BuildSettings::AttributionReturnedAfter24HoursTokens[1]));
    // An unknown name throws and does not yield an empty token.
    EXPECT_THROW(BI::Attribution::GetEventToken("no_such_event"), std::out_of_range);

    // This is an initializer_list; its elements live as long as the variable, so the loop below
    // may use references to them.
    const auto analytics = {BI::Analytics::Played10MatchesDuringFirstSession(),
                            BI::Analytics::ReturnedAfter24Hours()};
    std::vector<std::string> names;
    for (const auto& event : analytics)
    {
        names.push_back(event.Name);
        EXPECT_TRUE(event.Parameters.empty());
    }
    EXPECT_THAT(names, ElementsAre("first_session_10_matches", "user_returned_after_24h"));
}
} // namespace
} // namespace Vantrel::Tests::Reporting
