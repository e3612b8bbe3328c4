/*
 * Drives the application object, the link opener, the machine reader and the log through their
 * public calls and compares the results with literal values. Platform events go in either through
 * the headless backend, which holds them until Pump, or directly through RaisePause, and listeners
 * append words to a vector whose order is then checked. One link test and the device test each
 * make a folder below /tmp and remove it at the end. The log test swaps in a handler that keeps
 * its lines in memory and afterwards puts the earlier one back.
 */
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Engine;

TEST(Application, PauseAndFocusArriveThroughTheBackendOncePerChange)
{
    Input::InputState input;
    Platform::Application app{{}};
    Backends::Headless::HeadlessBackend backend(input, app);
    std::vector<std::string> seen;
    // Dropping the returned subscription ends it, so each one is held in a local for as long as
    // the test listens.
    auto pause = app.OnPause([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    auto focus = app.OnFocus([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    auto memory = app.OnLowMemory([&] { seen.push_back("low memory"); });
    backend.Focus(false);
    backend.Pause(true);
    // The state is already "pause" by then, so this repeat must add nothing: the expected list
    // holds a single "pause".
    backend.Pause(true);
    backend.LowMemory();
    // Up to here the backend has only taken the events in; listeners run inside Pump.
    EXPECT_TRUE(seen.empty());
    backend.Pump();
    // With this listener gone, the Focus(true) below leaves no "focus" in the list, yet IsFocused
    // still turns true: the state follows the events whether or not anyone listens.
    focus.Dispose();
    backend.Focus(true);
    backend.Pause(false);
    backend.Pump();
    EXPECT_THAT(seen, testing::ElementsAre("blur", "pause", "low memory", "resume"));
    EXPECT_TRUE(app.IsFocused());
    // The low-memory state outlasts the resume; nothing in this sequence clears it.
    EXPECT_TRUE(app.IsLowMemory());
}

TEST(Application, ListenerUnsubscribedByAnEarlierOneIsNotCalled)
{
    // Owns the second listener's subscription, so destroying the struct is what unsubscribes it.
    struct Watcher
    {
        Lifetime::Subscription Pause;
    };
    Platform::Application app{{}};
    std::vector<std::string> seen;
    auto watcher = std::make_unique<Watcher>();
    // Resets the watcher while the first raise is still going through its listeners. The second
    // listener, subscribed later, would be next and has to be skipped in that same round. On the
    // second raise the pointer is already empty and the reset does nothing.
    auto first = app.OnPause(
        [&](bool)
        {
            seen.push_back("first");
            watcher.reset();
        });
    watcher->Pause = app.OnPause([&](bool) { seen.push_back("second"); });
    app.RaisePause(true);
    app.RaisePause(false);
    EXPECT_THAT(seen, testing::ElementsAre("first", "first"));
}

TEST(Application, SettingsAndLaunchUrl)
{
    // The value may follow the option as the next argument or be joined to it by an equals sign;
    // without the option the answer is an empty string, not an error.
    const char* argv[] = {"tavik", "--url", "tavik://open?quietbolt"};
    const char* joined[] = {"tavik", "--url=tavik://x"};
    const char* none[] = {"tavik", "--windowed"};
    EXPECT_EQ(Platform::Application::LaunchUrlFromArguments(argv), "tavik://open?quietbolt");
    EXPECT_EQ(Platform::Application::LaunchUrlFromArguments(joined), "tavik://x");
    EXPECT_EQ(Platform::Application::LaunchUrlFromArguments(none), "");
    Platform::Application app{{.Version = "2.3.4"}};
    EXPECT_EQ(app.Platform(), Platform::RuntimePlatform::Android);
    EXPECT_EQ(app.Version(), "2.3.4");
    app.Clipboard().SetText("Easy_17");
    EXPECT_EQ(app.Clipboard().GetText(), "Easy_17");
    int quits = 0;
    auto quit = app.OnQuit([&] { ++quits; });
    // Quit may be called again; listeners hear only the first call.
    app.Quit();
    app.Quit();
    EXPECT_EQ(quits, 1);
}

TEST(LinkOpener, PassesTheUrlAsOneArgumentWithoutAShell)
{
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/link-test-XXXXXX";
    const std::filesystem::path folder = mkdtemp(name);
    const std::filesystem::path marker = folder / "pwned";
    // echo accepts whatever argument it gets and succeeds, so Open can answer true without a
    // browser being involved.
    Platform::XdgLinkOpener opener("/bin/echo");
    // A shell would run the touch (${IFS} being a blank to it).
    const std::string url = "https://example.org/?a=1&b=2;touch${IFS}" + marker.string() +
                            "&c=$(touch${IFS}" + marker.string() + ")";
    // The address stays one element after the program name, with its semicolon, ampersands and
    // dollar signs unchanged.
    EXPECT_THAT(opener.Arguments(url), testing::ElementsAre("/bin/echo", url));
    EXPECT_TRUE(opener.Open(url));
    // A program that cannot be started makes Open answer false instead of throwing.
    EXPECT_FALSE(Platform::XdgLinkOpener("/nonexistent/opener").Open(url));
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(folder);
}

// The opener here is a program that does nothing, so Open answers true exactly when it was started.
TEST(LinkOpener, OpensWebAddressesOnly)
{
    Platform::XdgLinkOpener opener("/bin/true");
    const struct
    {
        const char* Url;
        bool Opened;
    } cases[] = {
        {"https://example.org/help?page=2", true},
        {"http://example.org", true},
        {"HTTPS://Example.org", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"example.org", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(opener.Open(c.Url), c.Opened) << c.Url;
        EXPECT_EQ(Platform::IsWebAddress(c.Url), c.Opened) << c.Url;
    }
}

TEST(ApplicationDeathTest, ForceCrashEndsTheProcessAtOnce)
{
    // The statement runs in a child process, so the test program itself survives; the empty
    // pattern accepts whatever error output there is.
    EXPECT_DEATH(Platform::Application::ForceCrash(), "");
}

TEST(DeviceInfo, ReadsTheMachineFiles)
{
    char name[] = "/tmp/device-test-XXXXXX";
    const std::filesystem::path root = mkdtemp(name);
    // The folders repeat the system's own layout below root, so ReadThisMachine, given root as its
    // prefix, reads the files written here.
    std::filesystem::create_directories(root / "proc");
    std::filesystem::create_directories(root / "etc");
    std::filesystem::create_directories(root / "sys/devices/virtual/dmi/id");
    std::ofstream(root / "proc/cpuinfo") << "processor\t: 0\nmodel name\t: Test CPU 9000\n";
    // 8388608 kB divided by 1024 gives the 8192 megabytes expected below.
    std::ofstream(root / "proc/meminfo") << "MemTotal:       8388608 kB\n";
    std::ofstream(root / "etc/os-release") << "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12\"\n";
    std::ofstream(root / "sys/devices/virtual/dmi/id/product_name") << "ThinkBox\n";
    std::ofstream(root / "etc/machine-id") << "0123456789abcdef0123456789abcdef\n";
    const auto info = Platform::DeviceInfo::ReadThisMachine(root.string());
    EXPECT_EQ(info.ProcessorType, "Test CPU 9000");
    EXPECT_EQ(info.SystemMemoryMegabytes, 8192);
    EXPECT_EQ(info.DeviceModel, "ThinkBox");
    EXPECT_EQ(info.UniqueIdentifier, "0123456789abcdef0123456789abcdef");
    // The value comes from PRETTY_NAME, not NAME, and without its quotes. Only the ending is
    // compared; the text before the parentheses is left open.
    EXPECT_THAT(info.OperatingSystem, testing::EndsWith("(Debian GNU/Linux 12)"));
    EXPECT_GT(info.ProcessorCount, 0);
    EXPECT_EQ(info.Graphics.Name, "Null Device");
    std::filesystem::remove_all(root);
}

// Writes the numeric log type in front of each message, so the expected lines also pin the enum's
// values: 3 for Log, 2 for Warning and 0 for Error. Exceptions arrive by their own method and are
// marked "ex".
struct Capture final : Diagnostics::ILogHandler
{
    std::vector<std::string> Lines;
    void LogFormat(Diagnostics::LogType type, const std::string& message) override
    {
        Lines.push_back(std::to_string(static_cast<int>(type)) + " " + message);
    }
    void LogException(const std::exception& error) override
    {
        Lines.push_back(std::string("ex ") + error.what());
    }
};

TEST(EngineLog, ReplaceableHandlerAndStackTraceSwitches)
{
    Diagnostics::EngineLog log;
    auto capture = std::make_shared<Capture>();
    // SetHandler returns the handler it replaces; keeping it is what makes the restore below
    // possible.
    auto previous = log.SetHandler(capture);
    log.Log("a");
    log.LogWarning("b");
    log.LogError("c");
    log.LogException(std::runtime_error("d"));
    EXPECT_THAT(capture->Lines, testing::ElementsAre("3 a", "2 b", "0 c", "ex d"));
    log.SetHandler(previous);
    EXPECT_EQ(log.CurrentHandler(), previous);
    EXPECT_EQ(log.GetStackTraceLogType(Diagnostics::LogType::Log), Diagnostics::StackTraceLogType::None);
    log.SetStackTraceLogType(Diagnostics::LogType::Log, Diagnostics::StackTraceLogType::Full);
    EXPECT_EQ(log.GetStackTraceLogType(Diagnostics::LogType::Log), Diagnostics::StackTraceLogType::Full);
    // The test body is itself called from this gtest function, so its readable name has to appear
    // among the callers.
    EXPECT_THAT(Diagnostics::CurrentStackTrace(), testing::HasSubstr("testing::Test::Run()"));
}
} // namespace
