/*
 * Runs the start-up of the reporting module and checks the identity it creates and stores. Launch
 * performs one start over a given root, so two launches over the same root stand for an app that
 * was closed and opened again. The storage and the clock belong to the root and carry over, while
 * the model and the recorder are new for each launch.
 */
#include "Modules/Reporting/Interactor/IInfoProvider.h"
#include "Modules/Reporting/Interactor/InitializeInteractor.h"
#include "Modules/Reporting/Model/ReportingModel.h"
#include "Modules/Reporting/support/ReportingHarness.h"
#include "Modules/Storage/DateTime.h"
#include "support/RecordingReportingModule.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Reporting
{
namespace
{
using Modules::Reporting::Interactor::InitializeInteractor;
using Modules::Reporting::Model::ReportingModel;

// One launch: the start-up over the shared store, reporting into a recorder.
struct Launch
{
    explicit Launch(ReportingRoot& reporting)
    {
        // Model and Recorder are declared below but have their initializers run before this body,
        // so both exist when the start-up uses them.
        InitializeInteractor(Model, reporting.Storage, Recorder, reporting.WallClock).Initialize();
    }
    std::shared_ptr<ReportingModel> Model = std::make_shared<ReportingModel>();
    std::shared_ptr<TestSupport::RecordingReportingModule> Recorder =
        std::make_shared<TestSupport::RecordingReportingModule>();
};

bool IsGuidText(const std::string& text)
{
    // The order matters: the parse is tested before it is dereferenced and the length before index
    // 14 is read. Comparing with ToString rejects other spellings that would parse. Index 14 comes
    // after 8 digits, a hyphen, 4 digits and a hyphen, and is the version digit, 4 for a random
    // GUID.
    return Modules::Reporting::Model::Guid::Parse(text).has_value() && text.size() == 36 &&
           text == Modules::Reporting::Model::Guid::Parse(text)->ToString() && text[14] == '4';
}

TEST(ReportingStartTest, TheFirstLaunchMakesTheUserAndTheNextOneKeepsIt)
{
    ReportingRoot reporting;
    const Launch first(reporting);
    EXPECT_TRUE(first.Model->IsFirstSession);
    EXPECT_TRUE(IsGuidText(first.Model->UserId)) << first.Model->UserId;
    // Stored values are JSON texts, so the quotation marks are part of what the store holds.
    EXPECT_EQ(reporting.Storage->Texts.at("user_id"), "\"" + first.Model->UserId + "\"");
    EXPECT_EQ(reporting.Storage->Texts.at("first_launch_date_time"), "\"2024-03-05T14:07:09Z\"");
    EXPECT_EQ(first.Model->FirstLaunchDate, Modules::Storage::DateTime::FromUtc(TestNow()));
    ASSERT_EQ(first.Recorder->EventNames(), std::vector<std::string>{"first_app_launch"});
    EXPECT_NE(first.Recorder->Events[0].Find("unique_device_identifier"), nullptr);

    // Moving the clock two days on shows that the second launch reads the stored first date and
    // does not take the current time.
    reporting.WallClock->Advance(std::chrono::hours{48});
    const Launch second(reporting);
    EXPECT_FALSE(second.Model->IsFirstSession);
    EXPECT_EQ(second.Model->UserId, first.Model->UserId);
    // The user id lasts across launches, while the session id is made anew for each one.
    EXPECT_NE(second.Model->SessionId, first.Model->SessionId);
    EXPECT_TRUE(IsGuidText(second.Model->SessionId.ToString()));
    EXPECT_EQ(second.Model->FirstLaunchDate, first.Model->FirstLaunchDate);
    EXPECT_EQ(second.Recorder->EventNames(), std::vector<std::string>{"app_launch"});
    EXPECT_EQ(*second.Recorder->Events[0].Find("platform"), "Android");
}

TEST(ReportingStartTest, AnInstallWithoutAFirstLaunchDateGetsTheCurrentTimeStored)
{
    ReportingRoot reporting;
    // A stored user without a stored date is enough to make this a later session: the user id
    // decides, not the date.
    reporting.Storage->Texts["user_id"] = "\"player-from-before\"";
    const Launch launch(reporting);
    EXPECT_FALSE(launch.Model->IsFirstSession);
    EXPECT_EQ(launch.Model->UserId, "player-from-before");
    EXPECT_EQ(reporting.Storage->Texts.at("first_launch_date_time"), "\"2024-03-05T14:07:09Z\"");
    EXPECT_EQ(launch.Model->FirstLaunchDate, Modules::Storage::DateTime::FromUtc(TestNow()));
}

TEST(ReportingStartTest, TheModuleExposesTheRunsIdentityOnceStarted)
{
    ReportingHarness harness;
    harness.Initialize();
    const auto& info = harness.Module().Info();
    EXPECT_TRUE(info.IsFirstSession());
    EXPECT_TRUE(IsGuidText(info.SessionId()));
    // The id the module exposes and the one in the store must be the same, or the next launch
    // would report a different user.
    EXPECT_EQ(harness.Reporting->Storage->Texts.at("user_id"), "\"" + info.UserId() + "\"");
    EXPECT_EQ(info.FirstLaunchDate(), Modules::Storage::DateTime::FromUtc(TestNow()));
}
} // namespace
} // namespace Vantrel::Tests::Reporting
