/*
 * Drives the glue around the analytics, attribution and social SDKs against SDK objects that
 * record what reached them, with a RecordingLogger catching the log lines. The analytics cases
 * hold the service's start open, send through the sender and the crash keys, then finish the start
 * and look at what arrived. The attribution case does the same around AttributionInitializer: an
 * event given to the tracker before Initialize has to come out during it. Where a start fails or a
 * feature is absent on the platform, the cases pin the fallback status, and for the failed start
 * the exact error lines too.
 */
#include "Assets/Scripts/ThirdParty/SocialSdk/SocialSdkInitializer.h"
#include "Game/Constants/BI.h"
#include "Modules/Reporting/support/ReportingRoot.h"
#include "ThirdParty/AnalyticsPlatform/AnalyticsEventSender.h"
#include "ThirdParty/AnalyticsPlatform/AnalyticsInitializer.h"
#include "ThirdParty/AnalyticsPlatform/CrashKeysWrapper.h"
#include "ThirdParty/AttributionAnalytics/AppleATTChecker.h"
#include "ThirdParty/AttributionAnalytics/AttributionEventsTracker.h"
#include "ThirdParty/AttributionAnalytics/AttributionInitializer.h"
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vantrel::Tests::ThirdPartyGlue
{
namespace
{
using namespace ThirdParty;
using Core::Logger::LogLevel;
using Game::Constants::BI;
using Reporting::RecordingLogger;
using testing::ElementsAre;

// Keeps the order and the duplicates of the logged events, so ElementsAre can check the sequence
// and not just the set.
std::vector<std::string> Names(const std::vector<Sdk::AnalyticsSdk::LoggedEvent>& events)
{
    std::vector<std::string> names;
    for (const auto& event : events)
    {
        names.push_back(event.Name);
    }
    return names;
}

// Wires one analytics service with its initializer, sender and crash keys, and leaves its start
// pending until FinishStart. Members are built in the order they are declared: Log and Sdk have to
// stand above Initializer, and Initializer above Sender and CrashKeys, because the later default
// initializers read the earlier members.
struct Analytics
{
    explicit Analytics(Sdk::DependencyStatus status = Sdk::DependencyStatus::Available)
        : Sdk(std::make_shared<Sdk::AnalyticsSdk>(status))
    {
        // Hold has to come before Initialize; otherwise the dependency check could finish on its
        // own and the cases could not count on sending while the start is pending.
        Sdk->Hold();
        Initializer->Initialize();
        Sender->Initialize();
    }
    void FinishStart() { Sdk->FinishCheck(); }

    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
    std::shared_ptr<Sdk::AnalyticsSdk> Sdk;
    std::shared_ptr<AnalyticsPlatform::AnalyticsInitializer> Initializer =
        std::make_shared<AnalyticsPlatform::AnalyticsInitializer>(Log, Sdk);
    std::shared_ptr<AnalyticsPlatform::AnalyticsEventSender> Sender =
        std::make_shared<AnalyticsPlatform::AnalyticsEventSender>(Initializer, Sdk, Log);
    AnalyticsPlatform::CrashKeysWrapper CrashKeys{Initializer, Sdk, Log};
};

TEST(AnalyticsGlueTest, EventsSentWhileTheServiceStartsGoOutInOrderOnceItHas)
{
    Analytics analytics;
    analytics.Sender->Send(BI::Analytics::ReturnedAfter24Hours());
    analytics.Sender->Send(BI::Analytics::Played10MatchesDuringFirstSession());
    EXPECT_TRUE(analytics.Sdk->LoggedEvents().empty());
    analytics.FinishStart();
    // Sent after the start, this one has to land behind the two that waited, so the expected order
    // is first, second, first again.
    analytics.Sender->Send(BI::Analytics::ReturnedAfter24Hours());
    EXPECT_THAT(
        Names(analytics.Sdk->LoggedEvents()),
        ElementsAre("user_returned_after_24h", "first_session_10_matches", "user_returned_after_24h"));
    EXPECT_TRUE(analytics.Sdk->IsAppInitialized());
    EXPECT_TRUE(analytics.Sdk->IsCollectionEnabled());
    EXPECT_EQ(analytics.Initializer->GetStatus(), AnalyticsPlatform::Status::Initialized);
}

TEST(AnalyticsGlueTest, AFailedStartDropsWhatWaitedAndEverythingAfterWithOneErrorLine)
{
    Analytics analytics(Sdk::DependencyStatus::UnavailableMissing);
    analytics.Sender->Send(BI::Analytics::ReturnedAfter24Hours());
    analytics.CrashKeys.SetCustomKey("deal", "easy_2");
    analytics.FinishStart();
    analytics.Sender->Send(BI::Analytics::Played10MatchesDuringFirstSession());
    analytics.CrashKeys.SetCustomKey("deal", "easy_3");
    EXPECT_TRUE(analytics.Sdk->LoggedEvents().empty());
    EXPECT_FALSE(analytics.Sdk->IsAppInitialized());
    EXPECT_EQ(analytics.Initializer->GetStatus(), AnalyticsPlatform::Status::InitializedWithError);
    // Four calls are dropped in this case, two events and two crash keys, and of those only the
    // first key adds an error line to that of the failed start.
    const auto errors = analytics.Log->At(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << "the failed start and the first crash key, nothing more";
    EXPECT_EQ(errors[0], "Could not resolve all analytics dependencies: UnavailableMissing");
    EXPECT_THAT(errors[1], testing::HasSubstr("deal"));
    // The line names the key but must not carry its value.
    EXPECT_THAT(errors[1], testing::Not(testing::HasSubstr("easy_2")));
    EXPECT_TRUE(analytics.Sdk->CustomKeys().empty());
}

TEST(AnalyticsGlueTest, ACrashKeySetWhileTheServiceStartsIsAppliedOnceItHas)
{
    Analytics analytics;
    analytics.CrashKeys.SetCustomKey("deal", "easy_2");
    EXPECT_TRUE(analytics.Sdk->CustomKeys().empty());
    analytics.FinishStart();
    analytics.CrashKeys.SetCustomKey("moves", "12");
    // The waiting key is applied first and the later one behind it, so the order of the calls
    // survives the start.
    EXPECT_THAT(analytics.Sdk->CustomKeys(),
                ElementsAre(std::pair<std::string, std::string>{"deal", "easy_2"},
                            std::pair<std::string, std::string>{"moves", "12"}));
    EXPECT_TRUE(analytics.Log->At(LogLevel::Error).empty());
}

// Tracker and Checker share one Sdk and one Log, which therefore have to be declared above them,
// as Scene has to be above Loop. Nothing is started here: a case that needs the start makes its
// own initializer.
class AttributionGlueTest : public testing::Test
{
  protected:
    Engine::Scene::Scene Scene;
    Engine::Core::Loop Loop{Scene};
    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
    std::shared_ptr<Sdk::AttributionSdk> Sdk = std::make_shared<Sdk::AttributionSdk>();
    std::shared_ptr<AttributionAnalytics::AttributionEventsTracker> Tracker =
        std::make_shared<AttributionAnalytics::AttributionEventsTracker>(Log, Sdk);
    std::shared_ptr<AttributionAnalytics::AppleATTChecker> Checker =
        std::make_shared<AttributionAnalytics::AppleATTChecker>(Log, Sdk);
};

TEST_F(AttributionGlueTest, AnEventBeforeTheStartIsTrackedAtTheStartAndOneAfterAtOnce)
{
    Tracker->SendEvent(BI::Attribution::ReturnedAfter24Hours());
    EXPECT_TRUE(Sdk->TrackedTokens().empty());
    AttributionAnalytics::AttributionInitializer initializer(Log, Checker, Tracker);
    // The tokens are checked without a frame in between, so Initialize has to have started the SDK
    // and passed on the waiting event by the time it returns.
    initializer.Initialize();
    Tracker->SendEvent(BI::Attribution::Played10MatchesDuringFirstSession());
    // The second event goes by another name here than in the analytics case, where it is logged as
    // first_session_10_matches.
    EXPECT_THAT(Sdk->TrackedTokens(),
                ElementsAre(BI::Attribution::GetEventToken("user_returned_after_24h"),
                            BI::Attribution::GetEventToken("user_played_10_matches_during_first_session")));
    const auto config = Sdk->StartedConfig();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->AppToken, std::string(BuildSettings::AttributionAppToken));
    EXPECT_EQ(config->Environment, Sdk::AttributionEnvironment::Production);
    EXPECT_TRUE(config->SendInBackground && config->EventBuffering && config->LaunchDeferredDeeplink);
    Loop.Step(0.0);

    // A deferred deep link is only reported: one warning with its URL, and no other warning in the
    // whole case.
    Sdk->OpenDeferredDeeplink("tavik://deal/7");
    EXPECT_THAT(
        Log->At(LogLevel::Warning),
        ElementsAre("DeferredDeeplinkActivated() Implement behaviour to support it. URL: tavik://deal/7"));
    // Neither the app token nor the id from GetAdid may show up in a log line, whatever its level.
    for (const auto& [level, line] : Log->Lines())
    {
        EXPECT_EQ(line.find(config->AppToken), std::string::npos) << line;
        EXPECT_EQ(line.find(Sdk->GetAdid()), std::string::npos) << line;
    }
}

// The task is already complete when it is returned, so no frame has to run, and ATTrackingResult
// holds the same status as the task.
TEST_F(AttributionGlueTest, TrackingAuthorizationIsNotAskedOnAndroid)
{
    auto task = Checker->TryDoATTracking();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), AttributionAnalytics::ATTrackingStatus::NotDetermined);
    EXPECT_EQ(Checker->ATTrackingResult().Value(), AttributionAnalytics::ATTrackingStatus::NotDetermined);
    EXPECT_EQ(AttributionAnalytics::AppleATTChecker::FromAnswer(3),
              AttributionAnalytics::ATTrackingStatus::Authorized);
    // An answer outside the known statuses becomes NotDetermined, never an enum value that has no
    // name.
    EXPECT_EQ(AttributionAnalytics::AppleATTChecker::FromAnswer(7),
              AttributionAnalytics::ATTrackingStatus::NotDetermined);
}

TEST(SocialSdkGlueTest, TheSdkIsStartedAndItsCompletionLogged)
{
    auto log = std::make_shared<RecordingLogger>();
    auto sdk = std::make_shared<Sdk::SocialSdk>();
    // Both log lines are expected right after this statement, with no frame run in between, and
    // the initializer itself is a temporary that is gone by then.
    Assets::Scripts::ThirdParty::SocialSdk::SocialSdkInitializer(log, sdk).Initialize();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_THAT(log->At(LogLevel::Debug),
                ElementsAre("Social SDK initialization started", "Social SDK initialization complete"));
}
} // namespace
} // namespace Vantrel::Tests::ThirdPartyGlue
