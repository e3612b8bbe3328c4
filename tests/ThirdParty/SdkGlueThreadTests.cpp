/*
 * Races event sending against the start of the analytics service and checks that each event
 * arrives once and in the order sent. The SDK is not held, so the start may finish anywhere in the
 * sending loop.
 */
#include "Game/Constants/BI.h"
#include "Modules/Reporting/support/ReportingRoot.h"
#include "ThirdParty/AnalyticsPlatform/AnalyticsEventSender.h"
#include "ThirdParty/AnalyticsPlatform/AnalyticsInitializer.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::ThirdPartyGlue
{
namespace
{
using namespace ThirdParty;

TEST(AnalyticsGlueThreadTest, EventsSentWhileTheWorkerFinishesTheStartAreNeitherLostNorReordered)
{
    // Fresh objects in each round race the start anew; fifty rounds let it fall at different
    // points of the forty sends.
    for (int round = 0; round < 50; ++round)
    {
        auto log = std::make_shared<Reporting::RecordingLogger>();
        auto sdk = std::make_shared<Sdk::AnalyticsSdk>();
        auto initializer = std::make_shared<AnalyticsPlatform::AnalyticsInitializer>(log, sdk);
        auto sender = std::make_shared<AnalyticsPlatform::AnalyticsEventSender>(initializer, sdk, log);
        sender->Initialize();
        initializer->Initialize();
        constexpr int Events = 40;
        for (int i = 0; i < Events; ++i)
        {
            sender->Send(
                Modules::Reporting::Model::Event::Base::AnalyticsEvent("event " + std::to_string(i), {}));
        }
        // The events are read straight after this call, so the flush of what waited has to be over
        // when it returns.
        sdk->FinishCheck();
        const auto logged = sdk->LoggedEvents();
        ASSERT_EQ(logged.size(), static_cast<std::size_t>(Events)) << "round " << round;
        for (int i = 0; i < Events; ++i)
        {
            ASSERT_EQ(logged[static_cast<std::size_t>(i)].Name, "event " + std::to_string(i))
                << "round " << round;
        }
    }
}
} // namespace
} // namespace Vantrel::Tests::ThirdPartyGlue
