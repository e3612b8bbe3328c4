#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mail to send: subject, plain-text body (UTF-8) and attachments. The sender adds the sender and
// recipient of its account.

namespace Vantrel::Core::DevTools::Mail
{
struct MailAttachment
{
    std::string Name;
    std::string ContentType;
    std::vector<std::uint8_t> Bytes;
};

struct MailMessage
{
    std::string Subject;
    std::string Body;
    std::vector<MailAttachment> Attachments;
};
} // namespace Vantrel::Core::DevTools::Mail
