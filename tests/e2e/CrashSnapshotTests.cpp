/*
 * Launches the game several times on one data folder and checks when a crash snapshot is in the
 * preferences file and when the next launch reports it. A session that must crash runs in a forked
 * child, so the parent learns of it just through the files left on disk. The parent then launches
 * a host on the same folder and counts the crash reports the local server has received. That count
 * covers the whole test, so a second report would add to the first.
 */
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Reporting/Service/ReportingServerAddresses.h"
#include "Tools/WebTools/CompletionPoster.h"
#include "engine/Platform/Application.h"
#include "support/E2eHost.h"
#include "support/PostCounter.h"
#include "support/ReportingServer.h"

#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vantrel::Tests::E2e
{
namespace
{
// Launches of the game on one data folder that report to the development reporting server; a session can
// also be run in a child process that ends in a crash, as a phone's game does when it is killed in the
// foreground.
class CrashSnapshotTest : public testing::Test
{
  protected:
    std::unique_ptr<App::GameHost> Launch(const std::string& version = "2.0.0")
    {
        App::GameHostOptions options;
        options.ResourceRoot = BuildResources();
        options.DataFolder = _data.Path();
        options.Clock = &_clock;
        options.WallClock = &_wallClock;
        options.Application.Version = version;
        options.ExtraBindings = [this](Di::DiContainer& root)
        {
            // The counter needs the current frame scheduler, so it is made when the bindings run
            // and not earlier. Each launch replaces the one before it.
            _posts = std::make_unique<TestSupport::PostCounter>(Async::FrameScheduler::Current());
            root.Bind<Tools::WebTools::CompletionPoster>().FromInstance(
                std::make_shared<Tools::WebTools::CompletionPoster>(
                    Tools::WebTools::CompletionPoster{_posts->Poster()}));
            // Both addresses lead to the same local server, so a report arrives there whichever
            // one is used.
            root.Bind<Modules::Reporting::Service::ReportingServerAddresses>().FromInstance(
                std::make_shared<Modules::Reporting::Service::ReportingServerAddresses>(
                    Modules::Reporting::Service::ReportingServerAddresses{Server.BaseUrl(),
                                                                          Server.BaseUrl()}));
        };
        // The host keeps using this backend. A deque leaves references to its elements valid when
        // another is added at the end, which a vector would not.
        Engine::Backends::Headless::HeadlessBackend& backend = _backends.emplace_back();
        backend.SetClock(&_clock);
        return std::make_unique<App::GameHost>(std::move(options), backend);
    }

    // Runs a session in a child process: `script` plays it, then the process ends at once as a fatal error,
    // with nothing of the orderly end.
    void CrashedSession(
        const std::function<void(App::GameHost&, Engine::Backends::Headless::HeadlessBackend&)>& script,
        const std::string& version = "2.0.0")
    {
        // The child works on its own copy of the fixture's memory. What it changes in the members
        // is lost to the parent, while what it writes to the data folder stays.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // Keeps the intended crash from leaving a core file. The limit is set in the child, so
            // the test process keeps its own.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            auto host = Launch(version);
            script(*host, _backends.back());
            // The host is still alive here and its destructor does not run, so nothing takes the
            // snapshot away.
            Engine::Platform::Application::ForceCrash();
        }
        int status = 0;
        // Waiting also makes sure that the child is done with the data folder before the parent
        // reads it. An ordinary exit, even with an error code, is not a signal and fails the
        // check.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the session was meant to crash";
    }

    // The snapshot in the preferences file on disk, or null.
    nlohmann::json StoredSnapshot() const
    {
        std::ifstream file(_data.Path() / "preferences.json");
        if (!file)
        {
            return nullptr;
        }
        const nlohmann::json document = nlohmann::json::parse(file);
        const auto& values = document["values"];
        // The key is looked up first because indexing a const json object requires the key to be
        // there.
        if (!values.contains("crash_event"))
        {
            return nullptr;
        }
        // The preference is a string that itself holds JSON, hence the second parse.
        return nlohmann::json::parse(values["crash_event"]["string"].get<std::string>());
    }

    // Other requests reach the same server too, so just those with a "crash" member are taken, in
    // the order the server returns them.
    std::vector<nlohmann::ordered_json> CrashReports()
    {
        std::vector<nlohmann::ordered_json> reports;
        for (const auto& request : Server.Received())
        {
            if (request.contains("crash"))
            {
                reports.push_back(request["crash"]);
            }
        }
        return reports;
    }

    // Static, so the session scripts can call it without capturing the fixture.
    static void Frames(App::GameHost& host, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            host.Step(FrameSeconds);
        }
    }

    TestSupport::ReportingServer Server;
    ScratchFolder _data;
    Engine::Core::ManualClock _clock;
    // A fixed start, some 57 years after the epoch, keeps the wall clock independent of the
    // machine's.
    Engine::Core::ManualWallClock _wallClock{std::chrono::system_clock::time_point{} +
                                             std::chrono::hours{500000}};
    // Declared after the clocks and thus destroyed before them, since each backend holds a pointer
    // to the manual clock.
    std::deque<Engine::Backends::Headless::HeadlessBackend> _backends;
    std::unique_ptr<TestSupport::PostCounter> _posts;
};

TEST_F(CrashSnapshotTest, TheSnapshotIsKeptWhileTheGameRunsAndRemovedOnPauseAndAtAnOrderlyEnd)
{
    auto host = Launch();
    Frames(*host, 2);
    const nlohmann::json running = StoredSnapshot();
    ASSERT_FALSE(running.is_null()) << "on disk from the start";
    EXPECT_EQ(running["AppId"], "tavik");
    EXPECT_EQ(running["Application"]["AppVersion"], "2.0.0");
    // The snapshot on disk carries no log; a log appears in the report that a later launch sends.
    EXPECT_TRUE(running["Game"]["Logs"].is_null());
    EXPECT_TRUE(running["Game"]["Runtime"]["IsFocused"].get<bool>());
    EXPECT_EQ(running["Application"]["Screen"]["Resolution"], "1080x1920");

    // A frame is run after each change before the file is read, which gives the game its chance to
    // react.
    _backends.back().Pause(true);
    Frames(*host, 1);
    EXPECT_TRUE(StoredSnapshot().is_null()) << "removed while paused";
    _backends.back().Pause(false);
    Frames(*host, 1);
    EXPECT_FALSE(StoredSnapshot().is_null()) << "saved again on resume";
    // No frame is run here: the flag has to be on disk when the call returns.
    host->Application().RaiseLowMemory();
    EXPECT_TRUE(StoredSnapshot()["Game"]["Runtime"]["IsLowMemoryCaution"].get<bool>());
    host->Shutdown();
    EXPECT_TRUE(StoredSnapshot().is_null()) << "removed at an orderly end";
    EXPECT_TRUE(CrashReports().empty());
}

TEST_F(CrashSnapshotTest, ACrashInTheForegroundIsReportedOnceAtTheNextLaunchWithTheTailOfItsLog)
{
    CrashedSession(
        [](App::GameHost& host, Engine::Backends::Headless::HeadlessBackend&)
        {
            // More lines than a report keeps, so the cut can be checked from both sides.
            for (int i = 1; i <= 300; ++i)
            {
                host.EngineLog().Log("line " + std::to_string(i) + " before the crash");
            }
            Frames(host, 2);
        });
    // Read before the next launch, which overwrites it with a snapshot of its own.
    const nlohmann::json crashed = StoredSnapshot();
    ASSERT_FALSE(crashed.is_null()) << "a crash leaves the snapshot behind";

    {
        auto host = Launch();
        // The report is posted while the host runs, so the test waits for it to arrive before
        // counting.
        Server.WaitForRequests(1);
        const auto reports = CrashReports();
        ASSERT_EQ(reports.size(), 1u);
        const auto& game = reports[0]["Game"];
        // The report must carry the id of the session that crashed, not of the one that sends it.
        EXPECT_EQ(game["Sid"], crashed["Game"]["Sid"]);
        EXPECT_NE(
            game["Sid"],
            host->Container().Resolve<Modules::Reporting::Module::IReportingModule>()->Info().SessionId());
        const std::string logs = game["Logs"];
        EXPECT_EQ(std::count(logs.begin(), logs.end(), '\n'), 199);
        EXPECT_NE(logs.find("[Native] line 300 before the crash\t\n"), std::string::npos);
        EXPECT_EQ(logs.find("[Native] line 101 before the crash\t"), std::string::npos);
        EXPECT_NE(logs.find("[Native] line 102 before the crash\t"), std::string::npos);
        const nlohmann::json fresh = StoredSnapshot();
        EXPECT_NE(fresh["Game"]["Sid"], crashed["Game"]["Sid"])
            << "the fresh snapshot replaced the reported one";
        // Lets the post finish and gives the game one more frame to take in the answer before the
        // host is destroyed at the end of this block.
        _posts->Wait();
        host->Step(0.0);
    }
    // The second host has ended in order by now. The server still holds the first report, so a
    // count of 1 means that nothing was added.
    auto third = Launch();
    Frames(*third, 1);
    EXPECT_EQ(CrashReports().size(), 1u) << "an orderly end leaves nothing to report";
}

TEST_F(CrashSnapshotTest, NothingIsReportedAfterAPauseOrAFocusLossOrForAnotherVersion)
{
    const struct
    {
        const char* Name;
        std::function<void(App::GameHost&, Engine::Backends::Headless::HeadlessBackend&)> Script;
        // The version the crashed session runs as. The launch after it uses the default 2.0.0, so
        // just the last case differs.
        std::string Version;
    } cases[] = {
        {"killed in the background",
         [](App::GameHost& host, Engine::Backends::Headless::HeadlessBackend& backend)
         {
             // The frame after the pause lets the game remove its snapshot before the crash comes.
             backend.Pause(true);
             Frames(host, 1);
         },
         "2.0.0"},
        {"crashed without focus",
         [](App::GameHost& host, Engine::Backends::Headless::HeadlessBackend& backend)
         {
             backend.Focus(false);
             Frames(host, 1);
         },
         "2.0.0"},
        {"crashed in another version", [](App::GameHost& host, auto&) { Frames(host, 1); }, "1.9.0"},
    };
    for (const auto& c : cases)
    {
        // The host of the previous case is destroyed at the end of its turn, so none is running in
        // the parent when the child is forked.
        CrashedSession(c.Script, c.Version);
        auto host = Launch();
        Frames(*host, 1);
        EXPECT_TRUE(CrashReports().empty()) << c.Name;
        // In the last case the crashed session ran as 1.9.0, so finding 2.0.0 shows that the new
        // launch wrote its own snapshot.
        EXPECT_EQ(StoredSnapshot()["Application"]["AppVersion"], "2.0.0") << c.Name << ": replaced";
    }
}

TEST_F(CrashSnapshotTest, AResumeWhoseFocusComesLateIsStillReported)
{
    CrashedSession(
        [](App::GameHost& host, Engine::Backends::Headless::HeadlessBackend& backend)
        {
            backend.Pause(true);
            backend.Focus(false);
            Frames(host, 1);
            // For one frame the game is resumed but still without focus. The snapshot has to be
            // back once focus returns, or the crash would go unreported.
            backend.Pause(false);
            Frames(host, 1);
            backend.Focus(true);
            Frames(host, 1);
        });
    auto host = Launch();
    Server.WaitForRequests(1);
    EXPECT_EQ(CrashReports().size(), 1u);
}
} // namespace
} // namespace Vantrel::Tests::E2e
