#pragma once

#include "Core/DevTools/Mail/MailMessage.h"
#include "runtime/Async/Task.h"

#include <stdexcept>

// Sends mail from the configured account to itself. The task ends on the main thread: done when the
// server took the mail, failed with a MailError otherwise.

namespace Vantrel::Core::DevTools::Mail
{
class MailError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IMailSender
{
  public:
    virtual ~IMailSender() = default;
    virtual Async::Task<> Send(MailMessage message) = 0;
};
} // namespace Vantrel::Core::DevTools::Mail
