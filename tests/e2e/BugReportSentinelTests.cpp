/*
 * Sends one bug report after another through a single game host, with a different mail outcome
 * each time, then searches what the runs left behind for the account's address and password. The
 * host is stepped until the submit callback delivers a result, and the error text of that result
 * is kept. After storage is flushed, log lines, console entries, error texts and the files of the
 * data folder are gathered into one list of named texts. That list is checked last, when the runs
 * have written their output.
 */
#include "Core/DevTools/Mail/MimeText.h"
#include "Core/DevTools/Overlay/IBugReportHandler.h"
#include "Core/DevTools/Overlay/IConsoleService.h"
#include "Core/Logger/ILogTarget.h"
#include "Modules/Storage/IStorageModule.h"
#include "support/E2eHost.h"
#include "support/SentinelSupport.h"
#include "support/SmtpPeer.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
using Core::DevTools::Overlay::BugReport;
using Core::DevTools::Overlay::SubmitResult;

constexpr const char* SentinelAddress = "sentinel.account@tavik.test";
constexpr const char* SentinelPassword = "Sentinel-Secret-7431";

// Every form of the account that must never show: the address, the password, and how AUTH PLAIN and
// AUTH LOGIN carry them.
std::vector<std::string> SentinelForms()
{
    using Core::DevTools::Mail::MimeText::Base64;
    const std::string address = SentinelAddress;
    const std::string password = SentinelPassword;
    // Base64 of a joined string need not contain the Base64 of its parts, so the joins are encoded
    // as wholes. PLAIN puts a zero byte between identity, user and password; the identity may be
    // empty or repeat the user, which gives the last two forms.
    return {address,
            password,
            Base64(address),
            Base64(password),
            Base64(std::string(1, '\0') + address + '\0' + password),
            Base64(address + '\0' + address + '\0' + password)};
}

TEST(BugReportSentinelTests, TheAccountNeverShowsInALogLineAFileAConsoleEntryOrAnErrorText)
{
    // Certificates and peer files get a folder of their own, because each regular file under the
    // data folder is searched at the end.
    ScratchFolder data;
    ScratchFolder peers;
    const auto trusted = TestSupport::TestCertificate::Make(peers.Path(), "trusted");
    const auto untrusted = TestSupport::TestCertificate::Make(peers.Path(), "untrusted");
    auto lines = std::make_shared<EveryLine>();
    Engine::Core::ManualClock clock;
    Engine::Backends::Headless::HeadlessBackend backend;
    backend.SetClock(&clock);
    App::GameHostOptions options;
    options.ResourceRoot = BuildResources();
    options.DataFolder = data.Path();
    options.Clock = &clock;
    options.ExtraBindings = [lines](Di::DiContainer& root)
    { root.Bind<Core::Logger::ILogTarget>().FromInstance(lines); };
    App::GameHost host(std::move(options), backend);
    auto handler = host.Container().Resolve<Core::DevTools::Overlay::IBugReportHandler>();
    auto console = host.Container().Resolve<Core::DevTools::Overlay::IConsoleService>();

    // A null mode starts no peer at all, so the account then points at a closed port. Just the
    // first case may succeed.
    const struct
    {
        const char* Mode;
        const char* Password;
        const TestSupport::TestCertificate* Trust;
        bool Sent;
    } cases[] = {
        {"tls", SentinelPassword, &trusted, true},    {"tls", "not the password", &trusted, false},
        {"plain", SentinelPassword, &trusted, false}, {"tls", SentinelPassword, &untrusted, false},
        {"drop", SentinelPassword, &trusted, false},  {nullptr, SentinelPassword, &trusted, false},
    };
    std::vector<std::string> errors;
    int peerNumber = 0;
    for (const auto& c : cases)
    {
        std::optional<TestSupport::SmtpPeer> peer;
        if (c.Mode != nullptr)
        {
            // The peer is handed the trusted certificate in each case; the fourth fails through
            // the certificate the account is told to trust.
            peer.emplace(c.Mode, peers.Path() / std::to_string(++peerNumber), trusted, SentinelAddress,
                         SentinelPassword);
        }
        TestSupport::ScopedMailAccount account(peer ? peer->Port() : TestSupport::ClosedPort(),
                                               c.Trust->Certificate, SentinelAddress, c.Password);

        BugReport report;
        report.Email = "tester@example.org";
        report.Description = "sentinel run";
        // The console so far goes into the report, so later reports carry the entries of earlier
        // cases.
        report.ConsoleLog = console->AllEntries();
        std::optional<SubmitResult> result;
        handler->Submit(report, [&result](SubmitResult done) { result = done; });
        // The limit runs on real time, since the game's clock here is a manual one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!result && std::chrono::steady_clock::now() < deadline)
        {
            host.Step(FrameSeconds);
            std::this_thread::yield();
        }
        ASSERT_TRUE(result.has_value()) << (c.Mode ? c.Mode : "nothing listening");
        EXPECT_EQ(result->IsSuccessful, c.Sent) << result->ErrorMessage;
        errors.push_back(result->ErrorMessage);
    }
    host.Container().Resolve<Modules::Storage::IStorageModule>()->Flush();

    std::vector<std::pair<std::string, std::string>> seen; // where, text
    for (const auto& line : lines->Lines())
    {
        seen.emplace_back("log line", line);
    }
    for (const auto& entry : console->AllEntries())
    {
        seen.emplace_back("console entry", entry.Message + entry.StackTrace.value_or(""));
    }
    for (const auto& error : errors)
    {
        seen.emplace_back("error text", error);
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path()))
    {
        if (file.is_regular_file())
        {
            seen.emplace_back(file.path().string(), FileText(file.path()));
        }
    }
    // A search over nothing would pass, so enough log lines must exist first.
    ASSERT_GT(lines->Lines().size(), 5u) << "the runs were logged";
    for (const auto& [where, text] : seen)
    {
        for (const auto& secret : SentinelForms())
        {
            EXPECT_EQ(text.find(secret), std::string::npos) << where << " holds " << secret << ": " << text;
        }
    }
}
} // namespace
} // namespace Vantrel::Tests::E2e
