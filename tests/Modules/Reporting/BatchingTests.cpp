/*
 * Drives the reporting module through a ReportingHarness against a test server and checks when
 * batches leave, what they hold and what becomes of records whose sending fails. Initializing the
 * harness already queues first_app_launch, so nine more reports fill a batch of ten. The tests
 * advance time with Loop.Step and call Deliver before they read what the server received.
 * Attempts, Requests and the Debug log lines then tell a waiting buffer from a batch that was
 * sent, retried or dropped.
 */
#include "Core/DevOptions/DebugOptions.h"
#include "Game/Constants/BI.h"
#include "Modules/Reporting/Interactor/InitializeInteractor.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"
#include "Modules/Reporting/support/ReportingHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace Vantrel::Tests::Reporting
{
namespace
{
using Core::Logger::LogLevel;
using testing::ElementsAreArray;
using testing::HasSubstr;

std::size_t Count(const std::vector<std::string>& lines, const std::string& part)
{
    // Counts lines, not occurrences: a line that holds the text twice adds one. An empty part
    // would match all lines, since find then returns 0.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(),
                                                  [&](const std::string& line)
                                                  { return line.find(part) != std::string::npos; }));
}

std::vector<std::string> EventNames(const nlohmann::ordered_json& request)
{
    std::vector<std::string> names;
    // The request must have an "events" array, because operator[] on a const JSON object does not
    // create a missing key. A name that is not a string makes the conversion below throw.
    for (const auto& event : request["events"])
    {
        names.push_back(event["EventName"]);
    }
    return names;
}

class BatchingTest : public testing::Test
{
  protected:
    // Starting here puts the launch event into the buffer before a test body runs. It takes id "1"
    // and the first of the ten places, so the counts in the tests are one lower than the batch
    // size.
    BatchingTest() { Harness.Initialize(); }

    // The launch event and `count` more, named "e1", "e2", ...
    void ReportNumbered(int count, int first = 1)
    {
        // A second call can go on with the numbering: ReportNumbered(25, 10) reports e10 to e34.
        for (int i = first; i < first + count; ++i)
        {
            Harness.ReportPlain("e" + std::to_string(i));
        }
    }
    std::vector<std::string> Debug() { return Harness.Reporting->Log->At(LogLevel::Debug); }

    ReportingHarness Harness;
};

TEST_F(BatchingTest, NineEventsWaitAndTheTenthSendsABatchThatTheServerDecodesFieldByField)
{
    // The ids must be set before the match event is built, because its provider reads them at that
    // moment. RawLayoutIdValue stays empty on purpose: it has to arrive as null further down.
    auto& match = Harness.Reporting->Match->Match.InfoValues;
    match.MatchIdValue = "6f1c2a04-93d4-4e8b-8a52-0c5f7e1d2b39";
    match.LayoutIdValue = "easy_2";
    // The launch event, these seven and undo_click make nine records, one short of a batch.
    ReportNumbered(7);
    Harness.Module().Report(Modules::Reporting::Model::Event::Base::BIEvent::Create<
                                Modules::Reporting::Model::Event::Base::MatchBIEvent>()
                                .Provide("undo_click"));
    EXPECT_EQ(Harness.Attempts(), 0u) << "nine records wait";
    // The tenth record sends the batch with no step of the clock. Its name mixes valid two-byte
    // UTF-8 letters with the lone byte ff, which can't occur in UTF-8.
    Harness.ReportPlain("ünïcödé \xff");
    ASSERT_EQ(Harness.Attempts(), 1u);
    Harness.Deliver();

    const auto received = Harness.Server.Received();
    // ASSERT ends the test here on a wrong count, so the indexing below can't run past the end.
    ASSERT_EQ(received.size(), 1u);
    const auto& batch = received[0];
    EXPECT_EQ(batch["path"], "/api/reporting/reportExternalMany");
    ASSERT_EQ(batch["events"].size(), 10u);
    const auto& info = Harness.Module().Info();
    EXPECT_EQ(EventNames(batch)[0], "first_app_launch");
    EXPECT_EQ(EventNames(batch)[8], "undo_click");
    for (const auto& event : batch["events"])
    {
        EXPECT_EQ(event["AppId"], "tavik");
        EXPECT_EQ(event["SessionId"], info.SessionId());
        EXPECT_EQ(event["UserId"], info.UserId());
    }
    const auto& undo = batch["events"][8]["Data"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : undo.items())
    {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAreArray({"id", "client_utc_time", "client_version", "unity_version",
                                        "is_debug", "match_id", "layout_id", "layout_id_raw"}));
    // Ids start at 1 and indexes at 0: the launch event is "1", e1 to e7 are "2" to "8", so index
    // 8 carries "9".
    EXPECT_EQ(undo["id"], "9");
    EXPECT_EQ(undo["match_id"], "6f1c2a04-93d4-4e8b-8a52-0c5f7e1d2b39");
    EXPECT_TRUE(undo["layout_id_raw"].is_null());
    EXPECT_EQ(batch["events"][9]["EventName"], "ünïcödé \uFFFD") << "invalid bytes become U+FFFD";

    // The bytes: a 10-element array of 5-element records, "tavik" as fixstr, the session id as str 8 of 36.
    const std::string encoding = batch["encoding_hex"];
    // Two hex digits make one byte: 2 digits for the batch array, 2 for the record array and 12
    // for the a5 header with its five letters. The session id therefore starts at digit 16.
    EXPECT_EQ(encoding.substr(0, 2 + 2 + 12), "9a95a5746176696b");
    // d9 marks a string with a one-byte length, and hex 24 is 36, the length of a GUID's text.
    EXPECT_EQ(encoding.substr(16, 4), "d924");
    EXPECT_EQ(Count(Debug(), "TryToSendBuffer [SEND RESULT=True] _bufferTransfer=10"), 1u);
    EXPECT_EQ(Count(Debug(), "Reports have been sent successfully!"), 1u);
}

TEST_F(BatchingTest, AFewEventsGoAtTheTenSecondCheckAndAnEventAfterAQuietSpellGoesAtOnce)
{
    ReportNumbered(2);
    // Three records wait here, far below ten, so only the passing of time can send them: 9.9 s is
    // not enough, and 0.1 s more is.
    Harness.Loop.Step(9.9);
    EXPECT_EQ(Harness.Attempts(), 0u);
    Harness.Loop.Step(0.1);
    ASSERT_EQ(Harness.Attempts(), 1u) << "the check loop sends what waits once 10 s have passed";
    Harness.Deliver();
    // The buffer is empty during this step, so nothing is sent. It only lets 10 s pass since the
    // last send.
    Harness.Loop.Step(10.0);
    ReportNumbered(1, 3);
    ASSERT_EQ(Harness.Attempts(), 2u) << "10 s after the last send ended, a report goes at once";
    Harness.Deliver();
    // e4 stays in the buffer to the end of the test, which is why the second batch below holds e3
    // alone.
    ReportNumbered(1, 4);
    EXPECT_EQ(Harness.Attempts(), 2u) << "a report right after a send waits";

    const auto received = Harness.Server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_THAT(EventNames(received[0]), ElementsAreArray({"first_app_launch", "e1", "e2"}));
    EXPECT_THAT(EventNames(received[1]), ElementsAreArray({"e3"}));
}

TEST_F(BatchingTest, ARejectedBatchIsDroppedAfterOneAttemptAndItsErrorsDoNotFeedTheNextBatch)
{
    // The mode is set before the tenth record, since that record starts the request.
    Harness.Server.SetMode("404");
    ReportNumbered(9);
    Harness.Deliver();
    EXPECT_EQ(Count(Debug(), "TryToSendBuffer [SEND RESULT=False] _bufferTransfer=10"), 1u);
    // Sixty seconds in six check intervals give a retry, or an event made from the failure's own
    // log lines, ample time to show up as a second request.
    for (int i = 0; i < 6; ++i)
    {
        Harness.Loop.Step(10.0);
    }
    EXPECT_EQ(Harness.Requests(), 1u) << "the failure's own error lines are no events";

    Harness.Server.SetMode("ok");
    // The last send is long past by now, so this single error does not have to wait for nine more
    // records.
    Harness.EngineLog->LogError("disk is full");
    // A zero step runs the loop without moving the clock.
    Harness.Loop.Step(0.0);
    ASSERT_EQ(Harness.Attempts(), 2u);
    Harness.Deliver();
    const auto received = Harness.Server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_THAT(EventNames(received[1]), ElementsAreArray({"error"}))
        << "the dropped records are not sent again";
    const std::string message = received[1]["events"][0]["Data"]["error_message"];
    // The logged text ends with a line break after the prefix, and "=>" follows somewhere later in
    // the message.
    EXPECT_THAT(message, testing::StartsWith("[Exception][Error][Native] disk is full\n"));
    EXPECT_THAT(message, HasSubstr("=>"));
}

TEST_F(BatchingTest, WhileABatchIsRetriedNewEventsWaitAndGoTogetherAfterIt)
{
    // The first two requests fail and the third is answered normally, so the batch needs two
    // retries.
    Harness.Server.SetMode("500", 2);
    ReportNumbered(9);
    Harness.Deliver();
    // These 25 records exceed the batch size of ten, yet must not start a send while the first
    // batch is still being retried.
    ReportNumbered(25, 10);
    EXPECT_EQ(Harness.Attempts(), 1u);
    // The first retry comes after 3 s and the second 9 s later. Together that is 12 s, longer than
    // the 10 s check interval, so the count of three below also shows that no check sent the
    // waiting records in between.
    Harness.Loop.Step(3.0);
    Harness.Deliver();
    Harness.Loop.Step(9.0);
    Harness.Deliver();
    EXPECT_EQ(Count(Debug(), "TryToSendBuffer [SEND RESULT=True] _bufferTransfer=10"), 1u);
    ASSERT_EQ(Harness.Attempts(), 3u) << "the next check sends the waiting records";
    Harness.Loop.Step(10.0);
    Harness.Deliver();
    const auto received = Harness.Server.Received();
    ASSERT_EQ(received.size(), 4u);
    // Ten records trigger a send but do not limit its size: all 25 waiting records travel in one
    // request, the fourth.
    EXPECT_EQ(received[3]["events"].size(), 25u);
    EXPECT_EQ(received[3]["events"][0]["EventName"], "e10");
}

TEST_F(BatchingTest, AHangingServerTimesOutAndAMessagePackAnswerStillCountsAsDelivered)
{
    Harness.Server.SetMode("hang", 1);
    ReportNumbered(9);
    // The request must have reached the server before the clock moves and the mode changes.
    // Otherwise the new mode could answer the request that is meant to hang.
    Harness.Server.WaitForRequests(1);
    // 90 s brings the request to its time-out. The 3 s step further down is the wait before the
    // first retry.
    Harness.Loop.Step(90.0);
    Harness.Server.SetMode("msgpack");
    Harness.Loop.Step(3.0);
    Harness.Deliver();
    EXPECT_EQ(Harness.Requests(), 2u);
    EXPECT_EQ(Count(Debug(), "TryToSendBuffer [SEND RESULT=True] _bufferTransfer=10"), 1u);
}

TEST_F(BatchingTest, TheDebugPageChoosesJsonAndTheServerAndCrashReportsGoAtOnceAsJson)
{
    // The page shares the log, the developer switch and the storage with the running module, so
    // settings made on it reach the module under test.
    Core::DevOptions::DebugOptions page(Harness.Reporting->Log, Harness.Reporting->DevSwitch,
                                        Harness.Reporting->Storage, {});
    page.SetForceJson(true);
    Harness.Reporting->SetDeveloperMode(true);
    ReportNumbered(9);
    Harness.Deliver();
    // The first batch went to the path under /dev. With this setting the crash report goes to the
    // plain /api path, although developer mode is still on.
    page.SetForceBiToProd(true);
    Modules::Crash::Model::CrashEvent crash{"tavik", std::nullopt,
                                            Modules::Crash::Model::GameInfo{"u", "s", "tail", {}}};
    // One crash report makes its own request; it does not join the event buffer or wait for ten
    // records.
    Harness.Module().Report(crash);
    Harness.Deliver();

    const auto received = Harness.Server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]["path"], "/dev/api/reporting/reportExternalMany");
    std::string text;
    const std::string hex = received[0]["body_hex"];
    // Turns the hex text back into bytes, two digits at a time: "5b" becomes 0x5b, the character
    // "[". The text must have an even length, or the last digit would be read as a byte of its
    // own.
    for (std::size_t i = 0; i < hex.size(); i += 2)
    {
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    EXPECT_EQ(text.substr(0, 26), "[{\"AppId\":\"tavik\",\"Session");
    EXPECT_THAT(text,
                HasSubstr("\"SessionId\":\"" + Harness.Module().Info().SessionId() + "\",\"UserId\":\""));
    EXPECT_THAT(text,
                HasSubstr("\"EventName\":\"first_app_launch\",\"Data\":{\"id\":\"1\",\"client_utc_time\""));
    EXPECT_EQ(received[0]["events"].size(), 10u);
    EXPECT_EQ(received[1]["path"], "/api/reporting/crashReportExternal");
    EXPECT_EQ(received[1]["crash"]["Game"]["Logs"], "tail");
    // The crash was built with nullopt as its second field, which arrives as an explicit null.
    EXPECT_TRUE(received[1]["crash"]["Application"].is_null());
}

TEST_F(BatchingTest, AnalyticsAndAttributionEventsAreHeldBackOnlyByTheDebugPageInDeveloperMode)
{
    using namespace Game::Constants;
    // Developer mode is still off here, so both of these events go out.
    Harness.Module().Report(BI::Analytics::ReturnedAfter24Hours());
    Harness.Module().Report(BI::Attribution::ReturnedAfter24Hours());
    Core::DevOptions::DebugOptions page(Harness.Reporting->Log, Harness.Reporting->DevSwitch,
                                        Harness.Reporting->Storage, {});
    Harness.Reporting->SetDeveloperMode(true);
    // These two are dropped, not queued: turning on ForceSendEvents below does not release them.
    // Otherwise the analytics list would hold the ten-match event twice and the attribution list
    // would hold it once.
    Harness.Module().Report(BI::Analytics::Played10MatchesDuringFirstSession());
    Harness.Module().Report(BI::Attribution::Played10MatchesDuringFirstSession());
    page.SetForceSendEvents(true);
    Harness.Module().Report(BI::Analytics::Played10MatchesDuringFirstSession());
    EXPECT_THAT(Harness.Analytics->Names,
                ElementsAreArray({"user_returned_after_24h", "first_session_10_matches"}));
    EXPECT_THAT(Harness.Attribution->Names, ElementsAreArray({"user_returned_after_24h"}));
}

TEST_F(BatchingTest, EngineErrorsBecomeErrorEventsAndOnesFromAnotherThreadArriveThroughTheLoop)
{
    // A warning makes no event, so the batch at the end has three entries and not four.
    Harness.EngineLog->LogWarning("only a warning");
    Harness.EngineLog->LogException(std::runtime_error("boom"));
    std::thread worker([&] { Harness.EngineLog->LogError("from a worker"); });
    // The worker has finished logging before the count is taken, so a count of one can't be the
    // result of a slow thread.
    worker.join();
    // Reads the log anew on each call, so the same lambda serves before and after the loop step.
    const auto traces = [&]
    { return Count(Harness.Reporting->Log->At(LogLevel::Trace), "Try Report BI event: error"); };
    EXPECT_EQ(traces(), 1u) << "the worker's line waits for the main thread";
    Harness.Loop.Step(0.0);
    EXPECT_EQ(traces(), 2u);
    // The launch event and two errors are too few for a full batch, so the 10 s check has to send
    // them.
    Harness.Loop.Step(10.0);
    Harness.Deliver();
    const auto received = Harness.Server.Received();
    ASSERT_EQ(received.size(), 1u);
    const auto& events = received[0]["events"];
    ASSERT_EQ(events.size(), 3u);
    const std::string exception = events[1]["Data"]["error_message"];
    EXPECT_THAT(exception, testing::StartsWith("[Exception][Error][Native] boom\n"));
    EXPECT_THAT(std::string(events[2]["Data"]["error_message"]), HasSubstr("from a worker"));
}

TEST_F(BatchingTest, AFullBufferDropsItsOldestRecordsWithOneWarningEachTimeDroppingStarts)
{
    // The first batch stays in flight while the test fills the buffer, so the new records can only
    // pile up.
    Harness.Server.SetMode("hang");
    ReportNumbered(9);
    Harness.Server.WaitForRequests(1);
    // Reports e10 to e10014, which is 10,005 records for 10,000 places. e10 to e14 are pushed out
    // and e15 becomes the oldest.
    ReportNumbered(10'005, 10);
    const auto warnings = [&]
    { return Count(Harness.Reporting->Log->At(LogLevel::Warning), "reporting buffer is full"); };
    // Five records were dropped in one run, which gives one warning and not five.
    EXPECT_EQ(warnings(), 1u);
    Harness.Server.SetMode("ok");
    // The time-out ends the hanging request, the 3 s step retries it against the working server,
    // and the later 10 s step sends the full buffer. Those are the three requests counted below.
    Harness.Loop.Step(90.0);
    Harness.Loop.Step(3.0);
    Harness.Deliver();
    Harness.Loop.Step(10.0);
    Harness.Deliver();
    const auto received = Harness.Server.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2]["events"].size(), 10'000u);
    EXPECT_EQ(received[2]["events"][0]["EventName"], "e15") << "the five oldest were dropped";
}
} // namespace
} // namespace Vantrel::Tests::Reporting
