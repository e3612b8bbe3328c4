/*
 * Runs a headless game host on manual clocks against a local reporting server, with marker strings
 * planted as secrets, then searches everything the run left behind for those strings. The flow has
 * two phases: an inner block drives reports, a failing authorised request and a pause, and once
 * the host is destroyed the log lines, data files and received requests are gathered into one list
 * of named texts. Objects the host uses are declared before it, so they outlive it.
 */
#include "BuildSettings.h"
#include "Game/Constants/BI.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Reporting/Service/ReportingServerAddresses.h"
#include "Tools/WebTools/CompletionPoster.h"
#include "Tools/WebTools/CurlHttpClient.h"
#include "Tools/WebTools/HttpProxy.h"
#include "support/E2eHost.h"
#include "support/PostCounter.h"
#include "support/ReportingServer.h"
#include "support/SentinelSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace Vantrel::Tests::E2e
{
namespace
{
using Game::Constants::BI;

// Decodes two hex digits per byte, so "7b7d" gives "{}". The bound i + 1 < size drops a lone last
// digit and makes empty input give an empty string. std::stoi throws if a pair does not start with
// a hex digit.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

// A whole session with recognisable secrets: the attribution tokens (build settings), a bearer token sent
// through the HTTP layer, the bug-report password in the environment, and the device's and the attribution
// service's ids. None may show in a log line, a file of the data folder, or what the reporting server got,
// except the device id in the field of the usage events that carries it.
TEST(SecretsTest, NoTokenPasswordOrDeviceIdReachesALogAFileOrTheServer)
{
    const std::string password = "sentinel-password-7c1e";
    const std::string bearer = "sentinel-bearer-9d4f";
    const std::string deviceId = "sentinel-device-5b2a";
    setenv("TAVIK_BUG_REPORT_SMTP_PASSWORD", password.c_str(), 1);
    std::vector<std::string> secrets{password,
                                     bearer,
                                     deviceId,
                                     "standin-adid-0001",
                                     std::string(BuildSettings::AttributionAppToken),
                                     std::string(BuildSettings::AttributionPlayed10MatchesTokens[1]),
                                     std::string(BuildSettings::AttributionReturnedAfter24HoursTokens[1])};

    TestSupport::ReportingServer server;
    ScratchFolder data;
    Engine::Core::ManualClock clock;
    // A fixed wall time, 500000 hours after the epoch (about 57 years, so early 2027), keeps the
    // run independent of the machine's date.
    Engine::Core::ManualWallClock wallClock{std::chrono::system_clock::time_point{} +
                                            std::chrono::hours{500000}};
    Engine::Backends::Headless::HeadlessBackend backend;
    backend.SetClock(&clock);
    auto lines = std::make_shared<EveryLine>();
    // Filled by the bindings callback through a reference and used again after the host is built,
    // so it has to live outside both.
    std::unique_ptr<TestSupport::PostCounter> posts;

    App::GameHostOptions options;
    options.ResourceRoot = BuildResources();
    options.DataFolder = data.Path();
    options.Clock = &clock;
    options.WallClock = &wallClock;
    Engine::Platform::DeviceInfo device = Engine::Platform::DeviceInfo::ReadThisMachine();
    device.UniqueIdentifier = deviceId;
    options.Device = device;
    options.ExtraBindings = [&](Di::DiContainer& root)
    {
        posts = std::make_unique<TestSupport::PostCounter>(Async::FrameScheduler::Current());
        root.Bind<Core::Logger::ILogTarget>().FromInstance(lines);
        root.Bind<Tools::WebTools::CompletionPoster>().FromInstance(
            std::make_shared<Tools::WebTools::CompletionPoster>(
                Tools::WebTools::CompletionPoster{posts->Poster()}));
        root.Bind<Modules::Reporting::Service::ReportingServerAddresses>().FromInstance(
            std::make_shared<Modules::Reporting::Service::ReportingServerAddresses>(
                Modules::Reporting::Service::ReportingServerAddresses{server.BaseUrl(), server.BaseUrl()}));
    };
    {
        // The host lives only in this block: its destruction comes before the collecting below, so
        // whatever it logs, saves or sends while closing is searched too.
        App::GameHost host(std::move(options), backend);
        auto reporting = host.Container().Resolve<Modules::Reporting::Module::IReportingModule>();
        reporting->Report(BI::Attribution::ReturnedAfter24Hours());
        reporting->Report(BI::Attribution::Played10MatchesDuringFirstSession());
        reporting->Report(BI::Analytics::ReturnedAfter24Hours());
        host.EngineLog().LogError("something failed");

        // A request with a bearer token that first fails, so that its failure lines are written too.
        auto client = std::make_shared<Tools::WebTools::CurlHttpClient>(posts->Poster());
        Tools::WebTools::HttpProxy proxy(client, std::make_shared<Engine::Platform::Application>(
                                                     Engine::Platform::Application::Settings{}));
        server.SetMode("500", 1);
        bool sent = false;
        // The lambda captures nothing and takes its inputs as parameters, which are kept in the
        // coroutine frame; captures would dangle, as the temporary lambda dies at the end of this
        // statement. The flag is passed by pointer and must outlive the request.
        [](Async::Task<> request, bool* done) -> Async::Task<>
        {
            co_await request;
            *done = true;
        }(proxy.PostAsync(server.BaseUrl() + "private", std::string("payload ") + password, bearer), &sent)
                                                     .Forget();
        // Waits alternate with steps: the wait covers the network side, the step runs a frame of
        // the host. The 3 second step moves manual time on for the second attempt, which the count
        // of two bearer requests below relies on.
        posts->Wait();
        host.Step(0.0);
        host.Step(3.0);
        posts->Wait();
        host.Step(0.0);
        EXPECT_TRUE(sent);

        host.Step(10.0);
        posts->Wait();
        host.Step(0.0);
        backend.Pause(true);
        host.Step(FrameSeconds);
        backend.Pause(false);
        host.Step(FrameSeconds);
        proxy.LateDispose();
        client->Shutdown();
    }

    std::vector<std::pair<std::string, std::string>> places;
    for (const std::string& line : lines->Lines())
    {
        places.emplace_back("log line", line);
    }
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    {
        places.emplace_back(entry.path().filename().string(), FileText(entry.path()));
    }
    bool sawDeviceId = false;
    std::size_t bearerSent = 0;
    for (const auto& request : server.Received())
    {
        // The private request carries its token and body to the server it is meant for.
        if (request["path"] == "/api/private")
        {
            // Counts attempts rather than successes: the one answered with 500 and its repeat give
            // 2. Skipping the rest matters, since this request holds the bearer and the password
            // by design and would fail the search.
            bearerSent += request["headers"].dump().find("Bearer " + bearer) != std::string::npos ? 1 : 0;
            continue;
        }
        places.emplace_back(request["path"].get<std::string>() + " headers", request["headers"].dump());
        // The body is recorded as hex, where a plain search would miss a secret: "se" would stand
        // as "7365".
        places.emplace_back(request["path"].get<std::string>() + " body", FromHex(request["body_hex"]));
        if (request.contains("events"))
        {
            for (const auto& event : request["events"])
            {
                auto data = event["Data"];
                sawDeviceId = sawDeviceId || data["unique_device_identifier"] == deviceId;
                // Works on a copy of the event, so the received request stays intact. Only this
                // one field is removed; the device id in another field of the event is still
                // caught.
                data.erase("unique_device_identifier");
                places.emplace_back("event " + event["EventName"].get<std::string>(), data.dump());
            }
        }
    }
    EXPECT_TRUE(sawDeviceId) << "the launch event carries the device id";
    EXPECT_EQ(bearerSent, 2u);
    // Guards against an empty pass: with few or no texts collected, the search below would succeed
    // without having checked much.
    EXPECT_GT(places.size(), 20u);
    for (const auto& [where, text] : places)
    {
        for (const std::string& secret : secrets)
        {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << where << ": " << text;
        }
    }
    unsetenv("TAVIK_BUG_REPORT_SMTP_PASSWORD");
}
} // namespace
} // namespace Vantrel::Tests::E2e
