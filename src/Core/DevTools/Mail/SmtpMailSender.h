#pragma once

#include "Core/DevTools/Mail/IMailSender.h"
#include "runtime/Async/BackgroundWorker.h"

#include <chrono>
#include <memory>

// Sends mail over SMTP with libcurl, from the account of the environment (MailAccount) to itself.
//
// The connection must switch to TLS (STARTTLS) before anything else is said: a server that does not
// offer it gets no AUTH and no mail. The server's certificate and host name are verified against the
// system's certificates, or against the account's CA file. A connection that is not up after
// ConnectTimeout, or a send that has not ended after TotalTimeout, fails. libcurl's trace is never on.
//
// The account is read on the main thread when Send is called; the transfer runs on a worker thread
// of the sender's own, one mail at a time, and the task ends on the main thread at a frame's drain
// of posted work. Errors name the failure and never the account's address or password. Destroying
// the sender (main thread) aborts the transfer under way, whose task then fails ("the application is
// ending") at the next drain, and joins the worker; the tasks of mails still waiting never end. The
// sender must be destroyed before the frame scheduler it posts to.

namespace Vantrel::Core::DevTools::Mail
{
class SmtpMailSender final : public IMailSender
{
  public:
    struct Timeouts
    {
        std::chrono::milliseconds Connect{15000};
        std::chrono::milliseconds Total{60000};
    };

    SmtpMailSender() : SmtpMailSender(Timeouts{}) {}
    explicit SmtpMailSender(Timeouts timeouts);
    SmtpMailSender(const SmtpMailSender&) = delete;
    SmtpMailSender& operator=(const SmtpMailSender&) = delete;
    ~SmtpMailSender() override;

    Async::Task<> Send(MailMessage message) override;

  private:
    Timeouts _timeouts;
    // Started with the first mail.
    std::unique_ptr<Async::BackgroundWorker> _worker;
    // libcurl was started (on the worker, before its first mail); read after the worker has ended.
    bool _libcurlStarted = false;
};
} // namespace Vantrel::Core::DevTools::Mail
