/*
 * Sends mail through SmtpMailSender to a test SMTP peer and checks on which thread the task ends,
 * and what becomes of a transfer whose sender is destroyed. Each test starts the peer, sets up an
 * account for its port, calls Send and then steps the loop by hand until a condition holds or 30
 * seconds have passed. How far the peer has come is read from files: the stored mail in one test,
 * the "connected" marker in the other.
 */
#include "Core/DevTools/Mail/SmtpMailSender.h"
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"
#include "support/SmtpPeer.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
using Vantrel::Core::DevTools::Mail::MailMessage;
using Vantrel::Core::DevTools::Mail::SmtpMailSender;

// The mail sender's worker against a real server, under ThreadSanitizer in CI.
class MailSenderThreadTest : public testing::Test
{
  protected:
    // The process id and the test's name make the folder distinct, so tests running side by side
    // share no files. The certificate is made in the body, not in the initialiser list, because
    // the folder passed to it has to exist first.
    MailSenderThreadTest()
        : Folder(std::filesystem::temp_directory_path() /
                 ("tavik-mailthreads-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Certificate = TestSupport::TestCertificate::Make(Folder, "server");
    }
    ~MailSenderThreadTest() override { std::filesystem::remove_all(Folder); }

    static MailMessage Message()
    {
        MailMessage message;
        message.Subject = "threads";
        message.Body = "sent from the worker";
        message.Attachments.push_back({"logs.txt", "text/plain", {'o', 'k', '\n'}});
        return message;
    }

    std::filesystem::path Folder;
    TestSupport::TestCertificate Certificate;
    Engine::Scene::Scene Scene;
    // Built from Scene, so it has to stay declared below it: members are constructed in the order
    // of their declaration.
    Engine::Core::Loop Loop{Scene};
};

TEST_F(MailSenderThreadTest, AMailSentOnTheWorkerEndsItsTaskOnTheMainThread)
{
    TestSupport::SmtpPeer peer("tls", Folder / "peer", Certificate, "qa@tavik.test", "secret");
    TestSupport::ScopedMailAccount account(peer.Port(), Certificate.Certificate, "qa@tavik.test", "secret");
    SmtpMailSender sender;
    const std::thread::id main = std::this_thread::get_id();
    std::optional<std::thread::id> endedOn;
    auto sending = sender.Send(Message());
    // The coroutine takes the task and the pointer as parameters, which its frame keeps. Captures
    // would live in the lambda object, and that temporary is gone at the end of this statement,
    // long before the task resumes.
    auto watching = [](Async::Task<> task, std::optional<std::thread::id>* ended) -> Async::Task<>
    {
        co_await std::move(task);
        *ended = std::this_thread::get_id();
    }(std::move(sending), &endedOn);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!watching.IsCompleted() && std::chrono::steady_clock::now() < deadline)
    {
        Loop.Step(1.0 / 60.0);
        std::this_thread::yield();
    }
    ASSERT_TRUE(watching.IsCompleted());
    watching.GetResult();
    // An optional without a value is unequal to any id, so this also fails if the line after the
    // co_await was never reached.
    EXPECT_EQ(endedOn, main);
    EXPECT_TRUE(std::filesystem::exists(peer.Mail(1)));
}

TEST_F(MailSenderThreadTest, DestroyingTheSenderAbortsTheTransferUnderWay)
{
    TestSupport::SmtpPeer peer("hang", Folder / "peer", Certificate, "qa@tavik.test", "secret");
    TestSupport::ScopedMailAccount account(peer.Port(), Certificate.Certificate, "qa@tavik.test", "secret");
    // Time-outs far beyond the test's: only the abort can end the transfer.
    auto sender = std::make_unique<SmtpMailSender>(
        SmtpMailSender::Timeouts{std::chrono::minutes(10), std::chrono::minutes(10)});
    auto sending = sender->Send(Message());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waiting for the peer's marker makes sure that the reset below meets a transfer in progress
    // and not one that has yet to start.
    while (!std::filesystem::exists(Folder / "peer" / "connected") &&
           std::chrono::steady_clock::now() < deadline)
    {
        Loop.Step(1.0 / 60.0);
        std::this_thread::yield();
    }
    ASSERT_TRUE(std::filesystem::exists(Folder / "peer" / "connected")) << "the transfer is under way";
    EXPECT_FALSE(sending.IsCompleted());
    sender.reset();
    // A single step has to be enough to end the task, as nothing after it waits.
    Loop.Step(1.0 / 60.0);
    ASSERT_TRUE(sending.IsCompleted()) << "the transfer was cut off and the worker joined";
    // Written as try and catch because the text of the error is checked along with its type.
    try
    {
        sending.GetResult();
        FAIL() << "a mail cut off is not sent";
    }
    catch (const Vantrel::Core::DevTools::Mail::MailError& error)
    {
        EXPECT_NE(std::string(error.what()).find("the application is ending"), std::string::npos)
            << error.what();
    }
}
} // namespace
