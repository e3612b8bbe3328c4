/*
 * Exercises the JSON and MessagePack proxies end to end: a call goes through the curl client to
 * the local server, and the cases compare the task's outcome, what the server received and what
 * was logged. Transfers end on worker threads, but their results are handed over in a frame, so a
 * case starts a request, calls Deliver and only then looks at the outcome. Back-off waits and
 * timeouts run on the manual clock and are passed with Loop.Step. The last cases test the shared
 * header sets and the LZ4 envelope on their own, without a server.
 */
#include "BuildSettings.h"
#include "ThirdParty/WebTools/Lz4Envelope.h"
#include "Tools/WebTools/HttpTestSupport.h"
#include "support/LoadedLibraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vantrel::Tests::WebTools
{
namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// The names of a received request's headers that the game sets, in the order they arrived.
std::vector<std::string> GameHeaders(const nlohmann::ordered_json& request)
{
    // Serves as a filter only: the result follows the order of arrival, and headers that curl
    // adds, such as Host, are left out. The comparison is case-sensitive, so authorization has to
    // arrive in lower case.
    static const std::vector<std::string> names{"authorization",   "Client-Version", "X-Unity-Version",
                                                "Client-Platform", "Accept",         "Content-Type"};
    std::vector<std::string> seen;
    for (const auto& header : request["headers"])
    {
        const std::string name = header[0];
        if (std::find(names.begin(), names.end(), name) != names.end())
        {
            seen.push_back(name);
        }
    }
    return seen;
}

// Returns the first header with exactly this name, or nullopt if there is none, which lets a case
// tell an absent header from an empty one.
std::optional<std::string> Header(const nlohmann::ordered_json& request, const std::string& name)
{
    for (const auto& header : request["headers"])
    {
        if (header[0] == name)
        {
            return header[1].get<std::string>();
        }
    }
    return std::nullopt;
}

class HttpProxyTest : public HttpFixture
{
};

TEST_F(HttpProxyTest, RequestsAreNumberedAcrossProxiesAndCarryTheirProxysHeadersInOrder)
{
    Outcome<std::string> get;
    // Both proxies draw their request numbers from one counter, so the three calls are logged as
    // 1, 2 and 3. Delivering after each call keeps the server's list in the same order.
    Capture(Json->GetAsync<std::string>(Url("status"), std::string("t0ken")), &get).Forget();
    Deliver();
    Outcome<Done> post;
    Capture(Finished(MessagePack->PostAsync(Url("reporting/reportExternalMany"),
                                            std::vector<std::string>{"a"}, std::nullopt)),
            &post)
        .Forget();
    Deliver();
    Outcome<Done> empty;
    Capture(Finished(Json->PostAsync(Url("nothing"), nullptr, std::nullopt)), &empty).Forget();
    Deliver();

    ASSERT_TRUE(get.Ended && post.Ended && empty.Ended);
    EXPECT_EQ(get.Error, "");
    EXPECT_EQ(get.Value, "");
    const nlohmann::ordered_json received = Server.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0]["method"], "GET");
    // The JSON proxy puts Content-Type before Accept and the MessagePack proxy the other way
    // round, so the two expected orders differ on purpose. Without a token the authorization
    // header is left out altogether.
    EXPECT_THAT(GameHeaders(received[0]), ElementsAre("authorization", "Client-Version", "X-Unity-Version",
                                                      "Client-Platform", "Content-Type", "Accept"));
    EXPECT_EQ(Header(received[0], "authorization"), "Bearer t0ken");
    EXPECT_EQ(Header(received[0], "Client-Version"), "3.1.4");
    EXPECT_EQ(Header(received[0], "X-Unity-Version"), std::string(BuildSettings::EngineVersion));
    EXPECT_EQ(Header(received[0], "Client-Platform"), "Android");
    EXPECT_EQ(Header(received[0], "Accept"), "application/json");
    EXPECT_EQ(received[0]["body_hex"], "");
    EXPECT_THAT(GameHeaders(received[1]), ElementsAre("Client-Version", "X-Unity-Version", "Client-Platform",
                                                      "Accept", "Content-Type"));
    EXPECT_EQ(Header(received[1], "Content-Type"), "application/x-msgpack");
    // MessagePack for a list of one text: 91 opens an array of one element, a1 a text of one byte,
    // and 61 is the letter a. That makes the 3 bytes named in the log line.
    EXPECT_EQ(received[1]["body_hex"], "91a161");
    EXPECT_EQ(received[2]["body_hex"], "") << "a POST without data has no body";
    EXPECT_EQ(Header(received[2], "Content-Length"), "0");
    EXPECT_EQ(Header(received[2], "Expect"), std::nullopt);
    const auto debug = Log->Messages("BaseHttpProxy");
    // The number in parentheses is the attempt, counted from 0, so a request that succeeds at once
    // is logged with (0).
    EXPECT_EQ(Log->CountContaining("Get 1 (0) Request " + Url("status")), 1u);
    EXPECT_EQ(
        Log->CountContaining("Post 2 (0) Request " + Url("reporting/reportExternalMany") + " \r\n (3 bytes)"),
        1u);
    EXPECT_EQ(Log->CountContaining("Post 3 (0) Request " + Url("nothing") + " \r\n null"), 1u);
    EXPECT_EQ(Log->CountContaining("Post 2 (0) Response CODE:200 isDone=Finished"), 1u);
}

TEST_F(HttpProxyTest, AMessagePackBodyIsCompressedFromSixtyFourBytesOn)
{
    // A text of 61 bytes encodes in 63 (str 8 header), one of 62 in 64.
    for (const std::size_t length : {61u, 62u, 300u})
    {
        Outcome<Done> post;
        Capture(Finished(MessagePack->PostAsync(Url("e"), std::string(length, 'x'), std::nullopt)), &post)
            .Forget();
        Deliver();
        ASSERT_EQ(post.Error, "");
    }
    const nlohmann::ordered_json received = Server.Received();
    ASSERT_EQ(received.size(), 3u);
    const std::string small = received[0]["body_hex"];
    EXPECT_EQ(small.size(), 63u * 2);
    // d9 marks a text with a one-byte length and 3d is 61. The encoding is 63 bytes long, one
    // below the limit, and goes out as it is.
    EXPECT_EQ(small.substr(0, 4), "d93d");
    const std::string at = received[1]["body_hex"];
    // c9 opens an extension with a four-byte length, which fills hex digits 2 to 9. Digits 10 to
    // 21 hold the type 63, the marker d2 for a 32-bit integer, and the uncompressed size, here
    // 0x40 or 64.
    EXPECT_EQ(at.substr(0, 2), "c9");
    EXPECT_EQ(at.substr(10, 12), "63d200000040") << at;
    // The extension's length is that of the LZ4 block plus 5.
    EXPECT_EQ(std::stoul(at.substr(2, 8), nullptr, 16), at.size() / 2 - 11 + 5);
    const std::string large = received[2]["body_hex"];
    // A text of 300 bytes needs a three-byte header, so the uncompressed size is 303, or 0x12f.
    EXPECT_EQ(large.substr(10, 12), "63d20000012f");
    EXPECT_LT(large.size() / 2, 300u) << "a repetitive text shrinks";
}

TEST_F(HttpProxyTest, StatusCodesDecideBetweenSuccessFailureAndRetry)
{
    // Succeeds and Retried describe the first answer. A retried case still ends without an error,
    // because its second attempt is answered normally; of these codes only 404 fails for good at
    // once.
    const struct
    {
        const char* Mode;
        bool Succeeds;
        bool Retried;
        const char* Error;
    } cases[] = {
        {"ok", true, false, ""},  {"204", true, false, ""},
        {"304", true, false, ""}, {"404", false, false, "Functionality on server is not available"},
        {"400", false, true, ""}, {"500", false, true, ""},
    };
    for (const auto& c : cases)
    {
        // The mode holds for a single request, so the retry meets a server that works again.
        Server.SetMode(c.Mode, 1);
        const std::size_t before = Server.Received().size();
        Outcome<Done> post;
        Capture(Finished(Json->PostAsync(Url("e"), std::string("x"), std::nullopt)), &post).Forget();
        Deliver();
        if (c.Retried)
        {
            EXPECT_FALSE(post.Ended) << c.Mode;
            // Three seconds is the first back-off wait. The retry is only sent in this step, and
            // the Deliver after it collects the answer.
            Loop.Step(3.0);
            Deliver();
        }
        ASSERT_TRUE(post.Ended) << c.Mode;
        EXPECT_EQ(post.Error, c.Error) << c.Mode;
        EXPECT_EQ(Server.Received().size() - before, c.Retried ? 2u : 1u) << c.Mode;
    }
    EXPECT_EQ(Log->CountContaining("404 Can't reach url " + Url("e")), 1u);
    // The 3 bytes are the JSON text of x with its quotes. The count is 1 because only one case
    // answers with 500.
    EXPECT_EQ(Log->CountContaining(
                  "PostWWW Exception Status Code: 500 - Internal Server Error \r\n Message: Internal "
                  "trouble \r\n  for url " +
                  Url("e") + " for request \r\n (3 bytes) for \n url=" + Url("e")),
              1u);
}

TEST_F(HttpProxyTest, AFailingServerIsRetriedAtTheBackOffWaitsUntilTheLastAttempt)
{
    Server.SetMode("500");
    Outcome<Done> post;
    Capture(Finished(Json->PostAsync(Url("e"), std::string("payload"), std::nullopt)), &post).Forget();
    Deliver();
    // Each wait is three times the one before until 81 * 3 = 243 exceeds the cap of 180 seconds.
    const int waits[] = {3, 9, 27, 81, 180, 180};
    std::size_t attempts = 1;
    for (const int wait : waits)
    {
        // Stopping half a second short and then stepping the rest pins each wait from both sides:
        // nothing is pending before it is over, and one transfer is pending right after.
        Loop.Step(wait - 0.5);
        EXPECT_EQ(Client->PendingCount(), 0u) << "sent early, before " << wait << " s";
        Loop.Step(0.5);
        EXPECT_EQ(Client->PendingCount(), 1u) << "not sent after " << wait << " s";
        Deliver();
        ++attempts;
    }
    // Seven attempts are done here, and the remaining 199 each follow a wait of 180 seconds. In
    // all, 36300 seconds pass on the manual clock, about ten hours.
    while (!post.Ended)
    {
        Loop.Step(180.0);
        Deliver();
        ++attempts;
    }
    // One first attempt and 205 retries. Attempts are logged from 0, so the last one is (205) and
    // a line with (206) must not exist.
    EXPECT_EQ(attempts, 206u);
    EXPECT_EQ(Server.Received().size(), 206u);
    EXPECT_THAT(post.Error, testing::StartsWith("Status Code: 500 - Internal Server Error"));
    ASSERT_TRUE(post.RequestData.has_value());
    // The error carries the body as it was sent, so the JSON quotes are part of it.
    EXPECT_EQ(std::string(post.RequestData->begin(), post.RequestData->end()), "\"payload\"");
    EXPECT_EQ(Log->CountContaining("Post 1 (205) Request"), 1u);
    EXPECT_EQ(Log->CountContaining("Post 1 (206) Request"), 0u);
    // Retries are counted from 1 in this line: retry 1 follows the wait of attempt 0, which is 3
    // seconds.
    EXPECT_EQ(Log->CountContaining("new attempt=1 for requestId=1 after timeout=3"), 1u);
    EXPECT_EQ(Log->CountContaining("new attempt=6 for requestId=1 after timeout=180"), 1u);
    EXPECT_EQ(Log->CountContaining("Request error Status Code: 500"), 1u);
}

// Each test case runs in a process of its own, so this one sees libcurl as the game's start does.
TEST_F(HttpProxyTest, LibcurlIsLoadedWithTheFirstRequestNotWithTheClient)
{
    // The fixture has already built the client and both proxies, so making them must not load the
    // library. Linking the test program against libcurl directly would break this check.
    EXPECT_FALSE(TestSupport::IsLibraryLoaded("libcurl")) << "a game that sends nothing never loads it";
    Outcome<std::string> get;
    Capture(Json->GetAsync<std::string>(Url("status"), std::nullopt), &get).Forget();
    Deliver();
    ASSERT_TRUE(get.Ended);
    EXPECT_EQ(get.Error, "");
    EXPECT_TRUE(TestSupport::IsLibraryLoaded("libcurl"));
}

// The wait is 3 to the power of attempt + 1: attempt 3 gives 81, and attempt 4 would give 243 but
// is capped at 180.
TEST(HttpProxyWaitsTest, TheBackOffGrowsByThreeToItsCap)
{
    std::vector<int> waits;
    for (int attempt = 0; attempt < 12; ++attempt)
    {
        waits.push_back(BaseHttpProxy::ResendWaitSeconds(attempt));
    }
    EXPECT_THAT(waits, ElementsAre(3, 9, 27, 81, 180, 180, 180, 180, 180, 180, 180, 180));
}

TEST_F(HttpProxyTest, AHangingServerTimesOutAfterNinetySecondsAndAServerThatComesBackIsReached)
{
    Server.SetMode("hang", 1);
    Outcome<Done> post;
    Capture(Finished(Json->PostAsync(Url("e"), std::string("x"), std::nullopt)), &post).Forget();
    // The clock must not move before the server has taken the request; otherwise the timeout could
    // abort it first, and the single hanging answer would be left for the retry.
    Server.WaitForRequests(1);
    Loop.Step(89.5);
    EXPECT_EQ(Log->CountContaining("Response CODE"), 0u);
    // The timeout is raised by the frame itself, so no Deliver is needed. It counts as a failed
    // attempt like any other, and the first back-off of 3 seconds follows.
    Loop.Step(0.5);
    EXPECT_EQ(Log->CountContaining("Post 1 (0) Response CODE:0 isDone=TimedOut"), 1u);
    EXPECT_EQ(Log->CountContaining("PostWWW Exception Request is TimedOut"), 1u);
    Loop.Step(3.0);
    Deliver();
    ASSERT_TRUE(post.Ended);
    EXPECT_EQ(post.Error, "");
    EXPECT_EQ(Server.Received().size(), 2u);
}

TEST_F(HttpProxyTest, AMessagePackAnswerIsReadOnlyWhenAResultIsExpected)
{
    Server.SetMode("msgpack");
    // The same answer is read in three ways: ignored because the call expects no result, taken as
    // plain text, and converted to a type that does not fit.
    Outcome<Done> nothingExpected;
    Capture(Finished(MessagePack->PostAsync(Url("e"), std::string("x"), std::nullopt)), &nothingExpected)
        .Forget();
    Deliver();
    Outcome<std::string> text;
    Capture(Json->GetAsync<std::string>(Url("e"), std::nullopt), &text).Forget();
    Deliver();
    Outcome<std::vector<std::string>> wrongShape;
    Capture(MessagePack->GetAsync<std::vector<std::string>>(Url("e"), std::nullopt), &wrongShape).Forget();
    Deliver();

    EXPECT_EQ(nothingExpected.Error, "");
    EXPECT_EQ(text.Error, "") << "the JSON proxy takes the body as text";
    EXPECT_EQ(text.Value->size(), 11u);
    ASSERT_TRUE(wrongShape.Ended);
    EXPECT_NE(wrongShape.Error, "") << "a map is not a list of texts: the conversion fails, and for good";
    // One request per call: a failed conversion is not retried, since the server did answer.
    EXPECT_EQ(Server.Received().size(), 3u);
    EXPECT_EQ(Log->CountContaining("Error on processing response from server for url " + Url("e")), 1u);
}

TEST_F(HttpProxyTest, LateDisposeAbandonsTransfersAndRetryWaits)
{
    // Sets up both states a dispose can meet: the first request sits in its back-off wait and the
    // second is in the middle of a transfer.
    Server.SetMode("500", 1);
    Outcome<Done> retried;
    Capture(Finished(Json->PostAsync(Url("e"), std::string("x"), std::nullopt)), &retried).Forget();
    Deliver();
    Server.SetMode("hang");
    Outcome<Done> hanging;
    Capture(Finished(MessagePack->PostAsync(Url("e"), std::string("y"), std::nullopt)), &hanging).Forget();
    Server.WaitForRequests(2);

    Json->LateDispose();
    MessagePack->LateDispose();
    EXPECT_EQ(Client->PendingCount(), 0u);
    // Goes past the 3-second wait as well as the 90-second timeout. Abandoned tasks never end,
    // neither with a value nor with an error, so code behind their co_await does not run.
    Loop.Step(200.0);
    EXPECT_FALSE(retried.Ended);
    EXPECT_FALSE(hanging.Ended);
    EXPECT_EQ(Server.Received().size(), 2u);
    Outcome<Done> late;
    Capture(Finished(Json->PostAsync(Url("e"), std::string("z"), std::nullopt)), &late).Forget();
    // Unlike the abandoned calls, one made after the dispose ends at once, without a Deliver.
    EXPECT_TRUE(late.Ended) << "a disposed proxy sends nothing";
}

TEST_F(HttpProxyTest, WithoutAProxyTheEnvironmentsProxyIsIgnoredAndWithOneTrafficGoesThroughIt)
{
    // The variables point at a port where no proxy is expected, so a request that obeyed them
    // would fail. The exceptions in no_proxy are removed because they could spare the local server
    // and let the check pass for the wrong reason.
    setenv("http_proxy", "http://127.0.0.1:9", 1);
    setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    Outcome<Done> direct;
    Capture(Finished(Json->PostAsync(Url("e"), std::string("x"), std::nullopt)), &direct).Forget();
    Deliver();
    EXPECT_EQ(direct.Error, "");

    // The server answers a request for any address that is sent to it as a proxy.
    const std::string serverHost = Server.BaseUrl().substr(0, Server.BaseUrl().size() - 5);
    Client->SetProxy(serverHost);
    Outcome<Done> proxied;
    Capture(Finished(Json->PostAsync("http://192.0.2.1/api/reporting/reportExternalMany", std::string("x"),
                                     std::nullopt)),
            &proxied)
        .Forget();
    Deliver();
    EXPECT_EQ(proxied.Error, "");
    const nlohmann::ordered_json received = Server.Received();
    ASSERT_EQ(received.size(), 2u);
    // A request sent to an HTTP proxy carries the whole URL instead of the path alone, which shows
    // the way it took. The target lies in a range reserved for documentation and could not have
    // answered directly.
    EXPECT_EQ(received[1]["path"], "http://192.0.2.1/api/reporting/reportExternalMany");
    unsetenv("http_proxy");
    unsetenv("HTTP_PROXY");
}

TEST(HttpProxyHeadersTest, TheSameTokenSharesOneSetOfHeadersAndNoTokenDropsAuthorization)
{
    Engine::Scene::Scene scene;
    Engine::Core::Loop loop(scene);
    auto client = std::make_shared<CurlHttpClient>();
    auto application =
        std::make_shared<Engine::Platform::Application>(Engine::Platform::Application::Settings{});
    HttpProxy proxy(client, application);
    const HeadersPointer first = proxy.GenerateHeadersWithToken(std::string("a"));
    // Compares pointers, not contents: the same token has to give back the very same set of
    // headers.
    EXPECT_EQ(proxy.GenerateHeadersWithToken(std::string("a")), first);
    EXPECT_EQ(first->Entries().front(), (HttpHeaders::Entry{"authorization", "Bearer a"}));
    const HeadersPointer none = proxy.GenerateHeadersWithToken(std::nullopt);
    EXPECT_NE(none, first);
    EXPECT_EQ(none->Get("authorization"), std::nullopt);
    EXPECT_EQ(none->Entries().size(), 5u);
    client->Shutdown();
}

TEST(Lz4EnvelopeTest, AnswersAreCheckedBeforeTheyAreDecompressed)
{
    using ThirdParty::WebTools::Lz4Envelope;
    using ThirdParty::WebTools::Lz4EnvelopeError;
    std::vector<std::uint8_t> encoding(500);
    for (std::size_t i = 0; i < encoding.size(); ++i)
    {
        encoding[i] = static_cast<std::uint8_t>(i % 7);
    }
    const std::vector<std::uint8_t> body = Lz4Envelope::Wrap(encoding);
    EXPECT_EQ(Lz4Envelope::Unwrap(body), encoding);
    // Data that does not open with the envelope is handed back unchanged, so small uncompressed
    // answers pass through.
    EXPECT_EQ(Lz4Envelope::Unwrap(std::vector<std::uint8_t>{0x91, 0x01}),
              (std::vector<std::uint8_t>{0x91, 0x01}));

    // Overwrites the uncompressed size, stored big-endian in bytes 7 to 10 behind the extension
    // header, the type and the integer marker. The block itself stays intact, so only the size
    // check can object.
    const auto withLength = [&](std::uint32_t length)
    {
        std::vector<std::uint8_t> damaged = body;
        damaged[7] = static_cast<std::uint8_t>(length >> 24);
        damaged[8] = static_cast<std::uint8_t>(length >> 16);
        damaged[9] = static_cast<std::uint8_t>(length >> 8);
        damaged[10] = static_cast<std::uint8_t>(length);
        return damaged;
    };
    EXPECT_THROW(Lz4Envelope::Unwrap(withLength(0x80000000u)), Lz4EnvelopeError) << "negative";
    // One byte above the limit of 16 MiB.
    EXPECT_THROW(Lz4Envelope::Unwrap(withLength(16u * 1024 * 1024 + 1)), Lz4EnvelopeError) << "too large";
    EXPECT_THROW(Lz4Envelope::Unwrap(withLength(499)), Lz4EnvelopeError) << "shorter than the block";
    // The extension's length now promises three bytes more than there are.
    std::vector<std::uint8_t> truncated(body.begin(), body.end() - 3);
    EXPECT_THROW(Lz4Envelope::Unwrap(truncated), Lz4EnvelopeError);
}
} // namespace
} // namespace Vantrel::Tests::WebTools
