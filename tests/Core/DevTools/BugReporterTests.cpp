/*
 * Tests the path of a bug report from Submit to the mail a server receives, and the single result
 * that comes back on success or failure. The fixture builds a handler over a small scene and model
 * registry, and its Submit steps the frame loop until the answer arrives. SmtpPeer plays the
 * server and ScopedMailAccount points the sender at it, so a peer has to exist before the account
 * that uses its port. Parse then takes the received mail apart with a separate script, so the
 * sender's output is not judged by its own code.
 */
#include "Core/DevTools/BugReporterHandler.h"
#include "Core/DevTools/Mail/SmtpMailSender.h"
#include "Core/Model/HierarchyProvider.h"
#include "Core/Model/ModelDumpProvider.h"
#include "Core/Model/ModelRegistry.h"
#include "engine/Core/Loop.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "support/RecordingLogger.h"
#include "support/SmtpPeer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Engine::Diagnostics::LogType;
using Vantrel::Core::DevTools::BugReporterHandler;
using Vantrel::Core::DevTools::Mail::SmtpMailSender;
using Vantrel::Core::DevTools::Overlay::BugReport;
using Vantrel::Core::DevTools::Overlay::ConsoleEntry;
using Vantrel::Core::DevTools::Overlay::SubmitResult;
using Vantrel::Core::Logger::LogLevel;

// The account is both sender and recipient of every report; what the tester types as an email only
// becomes the subject.
constexpr const char* Address = "reporter@tavik.test";
constexpr const char* Password = "pa55-Word!";

// The process id and the test name keep parallel runs and different tests out of each other's
// folders.
std::filesystem::path Scratch()
{
    return std::filesystem::temp_directory_path() /
           ("tavik-bugreport-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Binary mode keeps the bytes as they are, which the comparison of the screenshot needs. A file
// that can't be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The one model in the registry. Its member is expected to show up in dump.json as Moves with the
// value 12.
struct DumpModel
{
    int Moves = 12;
    template <typename V> void VisitMembers(V& visit) const { visit("Moves", Moves); }
};

// The handler over a small scene and model registry, a mail sender with short time-outs, and the
// frame loop whose drain ends the sends.
class BugReporterTest : public testing::Test
{
  protected:
    BugReporterTest() : Folder(Scratch())
    {
        // Clears what an earlier run with the same process id may have left, and must come before
        // the certificate is written into the folder.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        TestSupport::ScopedMailAccount::Clear();
        // The blank and the parentheses are not allowed in an XML element name, so this object
        // also tests how the hierarchy renames them.
        Scene->CreateObject("Menu (1)").AddComponent<Engine::UI::Button>();
        Registry->AddModel(Model);
        Certificate = TestSupport::TestCertificate::Make(Folder, "server");
    }
    ~BugReporterTest() override
    {
        // The handler goes first, while the loop, the sender and the folder still exist.
        Handler.reset();
        std::filesystem::remove_all(Folder);
    }

    // Submits and runs frames until the handler answers; the answers it gave.
    std::vector<SubmitResult> Submit(BugReport report)
    {
        std::vector<SubmitResult> results;
        Handler->Submit(std::move(report), [&results](SubmitResult result) { results.push_back(result); });
        // Far longer than the sender's 3 second time-outs, so an answer that never comes ends as
        // an empty result and a failed size check instead of a hung test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (results.empty() && std::chrono::steady_clock::now() < deadline)
        {
            // The callback is run from the loop's frames, so waiting without stepping would never
            // see an answer. The yield leaves time for the sending to go on.
            Loop.Step(1.0 / 60.0);
            std::this_thread::yield();
        }
        // A few more frames: a second answer would show here.
        for (int i = 0; i < 5; ++i)
        {
            Loop.Step(1.0 / 60.0);
        }
        return results;
    }

    // The defaults suit tests that only need some valid report; the others pass their own subject
    // text or description.
    static BugReport Report(std::string email = "tester@example.org", std::string description = "It broke.")
    {
        Engine::Rendering::Image picture(32, 16, {30, 120, 200, 255});
        picture.FillRect(0, 0, 8, 8, {250, 250, 20, 255});
        BugReport report;
        report.ScreenshotData = Engine::Backends::Sdl::EncodeJpeg(picture);
        // One entry ends in a line break, one has a trace, and one has neither a break nor any
        // text in its trace. The number at the end of an entry does not show in the log text: the
        // entry with 3 is still written once.
        report.ConsoleLog = {
            {LogType::Log, "[Info][Game] started\n", std::nullopt, 3},
            {LogType::Error, "[Error][Game] failed\n", std::string("at Deal()\nat Start()\n"), 1},
            {LogType::Warning, "no break", std::string(), 1},
        };
        report.Email = std::move(email);
        report.Description = std::move(description);
        return report;
    }

    // Returns the mail's headers, body and attachment list as JSON, and leaves the attachments as
    // files in the "parsed" folder. Each call uses that same folder, so read the files before
    // parsing another mail.
    nlohmann::json Parse(const std::filesystem::path& mail)
    {
        const auto out = Folder / "parsed";
        return nlohmann::json::parse(TestSupport::RunCommand(
            std::string(TestSupport::SystemPython) + " '" + TestSupport::PeerScript().string() + "' parse '" +
            mail.string() + "' '" + out.string() + "'"));
    }

    std::filesystem::path Folder;
    TestSupport::TestCertificate Certificate;
    // The loop steps a scene of its own, apart from the one the hierarchy describes.
    Engine::Scene::Scene LoopScene;
    Engine::Core::Loop Loop{LoopScene};
    std::shared_ptr<Engine::Scene::Scene> Scene = std::make_shared<Engine::Scene::Scene>();
    std::shared_ptr<Engine::Platform::Screen> Screen = std::make_shared<Engine::Platform::Screen>();
    std::shared_ptr<DumpModel> Model = std::make_shared<DumpModel>();
    std::shared_ptr<Vantrel::Core::Model::ModelRegistry> Registry =
        std::make_shared<Vantrel::Core::Model::ModelRegistry>();
    std::shared_ptr<TestSupport::RecordingLogger> Log =
        std::make_shared<TestSupport::RecordingLogger>("BugReporterHandler");
    // Short time-outs let the case with the silent server finish quickly.
    std::shared_ptr<SmtpMailSender> Sender = std::make_shared<SmtpMailSender>(
        SmtpMailSender::Timeouts{std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
    // Must stay below the registry, scene, screen, log and sender, because members are initialized
    // in the order of declaration and this one uses them all.
    std::unique_ptr<BugReporterHandler> Handler = std::make_unique<BugReporterHandler>(
        Log, std::make_shared<Vantrel::Core::Model::ModelDumpProvider>(Registry),
        std::make_shared<Vantrel::Core::Model::HierarchyProvider>(Scene, Screen), Sender);
};

TEST_F(BugReporterTest, AReportReachesTheServerWithItsFourAttachments)
{
    TestSupport::SmtpPeer peer("tls", Folder / "peer", Certificate, Address, Password);
    TestSupport::ScopedMailAccount account(peer.Port(), Certificate.Certificate, Address, Password);
    // In SMTP a line with a single dot ends the mail, so an unescaped one would cut the text off
    // at that point. The description has such a line after both kinds of line break, plus a CR on
    // its own.
    BugReport report = Report("tester@example.org", "Line one\n.\nbare\rCR\r\n.\r\nend");
    // Copied now because the report is moved into Submit below.
    const auto screenshot = report.ScreenshotData;
    const auto log = report.ConsoleLog;

    const auto results = Submit(std::move(report));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].IsSuccessful) << results[0].ErrorMessage;
    EXPECT_EQ(Log->At(LogLevel::Info), std::vector<std::string>{"The bug report was sent"});

    // The envelope is what the server was told during the SMTP exchange, and can differ from the
    // headers inside the mail, so both are checked.
    std::ifstream envelopeFile(peer.Mail(1).string() + ".envelope");
    const auto envelope = nlohmann::json::parse(envelopeFile);
    EXPECT_EQ(envelope["from"], Address);
    EXPECT_EQ(envelope["to"], nlohmann::json::array({Address}));

    const auto mail = Parse(peer.Mail(1));
    EXPECT_EQ(mail["from"], Address);
    EXPECT_EQ(mail["to"], Address);
    EXPECT_EQ(mail["subject"], "tester@example.org");
    EXPECT_EQ(mail["content_type"], "multipart/mixed");
    EXPECT_EQ(mail["body_type"], "text/plain");
    EXPECT_EQ(mail["body"], "Line one\n.\nbare\rCR\r\n.\r\nend") << "a lone dot or a bare CR cuts nothing";

    // Compared by position, so the order counts too. The dump and the hierarchy travel as plain
    // text despite their contents.
    const std::vector<std::pair<std::string, std::string>> attachments{
        {"screenshot.jpeg", "image/jpeg"},
        {"logs.txt", "text/plain"},
        {"dump.json", "text/plain"},
        {"hierarchy.xml.txt", "text/plain"},
    };
    ASSERT_EQ(mail["attachments"].size(), attachments.size());
    for (std::size_t i = 0; i < attachments.size(); ++i)
    {
        EXPECT_EQ(mail["attachments"][i]["name"], attachments[i].first);
        EXPECT_EQ(mail["attachments"][i]["type"], attachments[i].second);
        EXPECT_EQ(mail["attachments"][i]["disposition"], "attachment");
    }
    const auto parsed = Folder / "parsed";
    const auto jpeg = ReadBytes(parsed / "screenshot.jpeg");
    // The bytes must be identical, as the mail may not alter the picture. Comparing with the drawn
    // pixels would not work, since JPEG is lossy.
    EXPECT_EQ(jpeg, screenshot);
    const auto decoded = Engine::Backends::Sdl::DecodeImage(jpeg);
    EXPECT_EQ(decoded.Width(), 32);
    EXPECT_EQ(decoded.Height(), 16);

    const auto logs = ReadBytes(parsed / "logs.txt");
    EXPECT_EQ(std::string(logs.begin(), logs.end()), BugReporterHandler::LogText(log));
    // The literal text is checked as well, since the line above would also pass if LogText itself
    // were wrong. "no break" has gained its line break here.
    EXPECT_EQ(std::string(logs.begin(), logs.end()),
              "[Info][Game] started\n[Error][Game] failed\nat Deal()\nat Start()\nno break\n");

    const auto dump = ReadBytes(parsed / "dump.json");
    const auto models = nlohmann::ordered_json::parse(dump);
    ASSERT_EQ(models.size(), 1u);
    // The test does not fix the key a model is dumped under, so it takes the first and only entry.
    EXPECT_EQ(models.begin().value()["Moves"], 12);

    const auto hierarchy = ReadBytes(parsed / "hierarchy.xml.txt");
    const std::string xml(hierarchy.begin(), hierarchy.end());
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>")) << xml;
    // Each character that XML does not allow becomes an underscore: in "Menu (1)" the blank and
    // the opening parenthesis give two, the closing one gives the last.
    EXPECT_NE(xml.find("<Menu__1_ x=\"0\" y=\"0\" clickable=\"true\"/>"), std::string::npos) << xml;
    // Relies on RunCommand throwing when the command fails, and on xmllint being installed. With
    // --noout it only checks that the file is well formed.
    EXPECT_NO_THROW(
        TestSupport::RunCommand("xmllint --noout '" + (parsed / "hierarchy.xml.txt").string() + "' 2>&1"));
}

TEST_F(BugReporterTest, TheSubjectIsTheAddressFieldWithLineBreaksBlankedAndOtherTextEncoded)
{
    TestSupport::SmtpPeer peer("tls", Folder / "peer", Certificate, Address, Password);
    TestSupport::ScopedMailAccount account(peer.Port(), Certificate.Certificate, Address, Password);
    // 480 characters, far more than the 75 that one encoded word of a mail header may hold. The
    // subject has to be split into many, and must come back whole, including the blank at its end.
    std::string longText;
    for (int i = 0; i < 40; ++i)
    {
        longText += "Раскладка ✓ ";
    }
    // CR and LF each become a blank, so two stand before "Bcc". That keeps the typed text inside
    // the subject instead of starting a header of its own.
    const struct
    {
        std::string Typed;
        std::string Subject;
    } cases[] = {
        {"", ""},
        {"two\r\nBcc: victim@example.org", "two  Bcc: victim@example.org"},
        {"Ошибка в раскладе — ✓", "Ошибка в раскладе — ✓"},
        {longText, longText},
    };
    int number = 0;
    for (const auto& c : cases)
    {
        const auto results = Submit(Report(c.Typed, ""));
        ASSERT_EQ(results.size(), 1u) << c.Typed;
        ASSERT_TRUE(results[0].IsSuccessful) << results[0].ErrorMessage;
        // One peer receives all the mails and numbers them from 1, so the counter goes up before
        // each lookup and is used again for the envelope.
        const auto mail = Parse(peer.Mail(++number));
        EXPECT_EQ(mail["subject"], c.Subject) << c.Typed;
        EXPECT_EQ(mail["body"], "") << "an empty description is an empty body";
        std::ifstream envelopeFile(peer.Mail(number).string() + ".envelope");
        // Text typed into the subject must never add a recipient.
        EXPECT_EQ(nlohmann::json::parse(envelopeFile)["to"], nlohmann::json::array({Address})) << c.Typed;
    }
}

TEST_F(BugReporterTest, EachFailureEndsWithOneErrorResult)
{
    // A second certificate that the peer does not use; trusting only this one makes the peer's own
    // certificate fail.
    const auto untrusted = TestSupport::TestCertificate::Make(Folder, "other");
    // The rows fail at different stages, from the missing account to a connection lost in the
    // middle of the mail. Inside the struct Password names the member; in the rows it is the
    // constant.
    const struct
    {
        const char* Name;
        const char* Mode; // the peer, or none
        bool Configured;
        const char* Password;
        bool TrustedCertificate;
        const char* Error; // part of the error text
    } cases[] = {
        {"no account", nullptr, false, Password, true, "No bug-report mail account is configured"},
        {"nothing listening", nullptr, true, Password, true, "Couldn't connect"},
        {"wrong password", "tls", true, "wrong", true, "535"},
        {"no STARTTLS offered", "plain", true, Password, true, "SSL"},
        {"untrusted certificate", "tls", true, Password, false, "certificate"},
        {"a server that stops answering", "hang", true, Password, true, "Timeout"},
        {"the connection dropped during DATA", "drop", true, Password, true, "The mail was not sent"},
    };
    for (const auto& c : cases)
    {
        // Both live for one case only, so the next starts without a peer or an account. The
        // account is declared later and so goes first.
        std::optional<TestSupport::SmtpPeer> peer;
        if (c.Mode != nullptr)
        {
            peer.emplace(c.Mode, Folder / (std::string("peer-") + c.Mode), Certificate, Address, Password);
        }
        std::optional<TestSupport::ScopedMailAccount> account;
        if (c.Configured)
        {
            // Without a peer the account points at a port where nothing listens, which gives the
            // refused connection.
            account.emplace(peer ? peer->Port() : TestSupport::ClosedPort(),
                            c.TrustedCertificate ? Certificate.Certificate : untrusted.Certificate, Address,
                            c.Password);
        }
        const auto results = Submit(Report());
        ASSERT_EQ(results.size(), 1u) << c.Name;
        EXPECT_FALSE(results[0].IsSuccessful) << c.Name;
        // Only a telling part is compared, such as the reply code 535 that SMTP uses for a failed
        // login.
        EXPECT_NE(results[0].ErrorMessage.find(c.Error), std::string::npos)
            << c.Name << ": " << results[0].ErrorMessage;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix check.
        EXPECT_EQ(results[0].ErrorMessage.rfind("Vantrel.Core.DevTools.Mail.MailError: ", 0), 0u) << c.Name;
        // The peer offers no encryption here, so the sender has to give up before it sends the
        // login.
        if (c.Mode != nullptr && std::string(c.Mode) == "plain")
        {
            EXPECT_FALSE(peer->SawAuth()) << "no AUTH in the clear";
        }
    }
    // The log is shared by all cases, so this proves one error line for each failure.
    EXPECT_EQ(Log->At(LogLevel::Error).size(), std::size(cases));
}

TEST_F(BugReporterTest, AFailureWhileTheAttachmentsAreMadeIsAnErrorResultToo)
{
    class BrokenHierarchy final : public Vantrel::Core::Model::IHierarchyProvider
    {
      public:
        pugi::xml_document Provide() override { throw std::runtime_error("the scene is gone"); }
    };
    // Replaces the fixture's handler but keeps its log and sender; only the hierarchy provider
    // differs.
    Handler = std::make_unique<BugReporterHandler>(
        Log, std::make_shared<Vantrel::Core::Model::ModelDumpProvider>(Registry),
        std::make_shared<BrokenHierarchy>(), Sender);
    // No mail account is set up in this test, yet the expected error is the provider's own: the
    // attachments fail before the missing account is reported.
    const auto results = Submit(Report());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsSuccessful);
    // The text starts with the exception's type, written with a dot in place of the double colon,
    // as the mail errors are.
    EXPECT_EQ(results[0].ErrorMessage, "std.runtime_error: the scene is gone");
}

// Message and trace follow the same rule: a line break is added only where the text does not
// already end in one. "boom" with the trace "at A" gains two, "gap" with two breaks stays as it
// is, and an empty trace adds no blank line.
TEST(BugReporterLogTextTests, EveryEntryIsOneLineWithItsTrace)
{
    const struct
    {
        const char* Name;
        std::vector<ConsoleEntry> Entries;
        const char* Text;
    } cases[] = {
        {"nothing", {}, ""},
        {"no trace", {{LogType::Log, "plain", std::nullopt, 4}}, "plain\n"},
        {"a line break of its own", {{LogType::Log, "line\n", std::nullopt, 1}}, "line\n"},
        {"an empty trace", {{LogType::Log, "line", std::string(), 1}}, "line\n"},
        {"a trace", {{LogType::Error, "boom\n", std::string("at A\nat B\n"), 1}}, "boom\nat A\nat B\n"},
        {"a trace without its break", {{LogType::Error, "boom", std::string("at A"), 1}}, "boom\nat A\n"},
        {"two breaks keep one", {{LogType::Log, "gap\n\n", std::nullopt, 1}}, "gap\n\n"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BugReporterHandler::LogText(c.Entries), c.Text) << c.Name;
    }
}
} // namespace
