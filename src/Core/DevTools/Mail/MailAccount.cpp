/*
 * Reads the mail account from environment variables and masks it in texts meant for people.
 * FromEnvironment first checks that the required values are there, then their form, because the
 * host later goes into a URL and the address into mail headers as they stand. Secrets builds the
 * list that Redact searches for.
 */
#include "Core/DevTools/Mail/MailAccount.h"

#include "Core/DevTools/Mail/IMailSender.h"
#include "Core/DevTools/Mail/MimeText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Vantrel::Core::DevTools::Mail
{
namespace
{
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsHostName(std::string_view host)
{
    // A ':', '/' or '@' in the host would change how the URL built from it is split. The missing
    // ':' also means that an IPv6 address is refused.
    return !host.empty() && std::all_of(host.begin(), host.end(),
                                        [](char c)
                                        {
                                            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                   (c >= '0' && c <= '9') || c == '.' || c == '-';
                                        });
}

// One address, with nothing that could end an SMTP command or a header, or open another address.
bool IsPlainAddress(std::string_view address)
{
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size())
    {
        return false;
    }
    return std::none_of(address.begin(), address.end(),
                        [](char c)
                        {
                            // Unsigned, since with a signed char the bytes from 0x80 up would be
                            // negative and count as control characters; this way UTF-8 letters
                            // pass.
                            const auto byte = static_cast<unsigned char>(c);
                            return byte <= 0x20 || byte == 0x7F || c == '<' || c == '>' || c == ',' ||
                                   c == '"' || c == '(' || c == ')' || c == ';' || c == '\\';
                        });
}
} // namespace

MailAccount MailAccount::FromEnvironment()
{
    MailAccount account;
    account.Host = Variable(HostVariable);
    account.Address = Variable(AddressVariable);
    account.Password = Variable(PasswordVariable);
    account.CaFile = Variable(CaFileVariable);
    if (account.Host.empty() || account.Address.empty() || account.Password.empty())
    {
        throw MailError(std::string("No bug-report mail account is configured: set ") + HostVariable + ", " +
                        AddressVariable + " and " + PasswordVariable + " (and " + PortVariable +
                        " when the port is not 587)");
    }
    if (!IsHostName(account.Host))
    {
        throw MailError(std::string("The mail server in ") + HostVariable + " is not a host name or address");
    }
    if (!IsPlainAddress(account.Address))
    {
        throw MailError(std::string("The mail account in ") + AddressVariable +
                        " is not a plain mail address");
    }
    if (const std::string port = Variable(PortVariable); !port.empty())
    {
        int value = 0;
        const auto parsed = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars stops at the first character it cannot use, so the end pointer is checked
        // too: "587x" parses as 587 with one character left. "70000" fails the range test, and a
        // number too big for int fails through ec.
        if (parsed.ec != std::errc() || parsed.ptr != port.data() + port.size() || value < 1 || value > 65535)
        {
            throw MailError(std::string("The port in ") + PortVariable + " is not a number from 1 to 65535");
        }
        account.Port = value;
    }
    return account;
}

std::vector<std::string> MailAccount::Secrets() const
{
    std::vector<std::string> secrets{Address,
                                     Password,
                                     MimeText::Base64(Address),
                                     MimeText::Base64(Password),
                                     MimeText::Base64(std::string(1, '\0') + Address + '\0' + Password),
                                     MimeText::Base64(Address + '\0' + Address + '\0' + Password)};
    // An empty text is found at every position, so Redact would insert masks without end.
    std::erase_if(secrets, [](const std::string& secret) { return secret.empty(); });
    // A shorter secret inside a longer one would break it up: with address "a@b" and password
    // "a@b9", masking the address first would turn the password into "***9" and leave its tail
    // readable.
    std::sort(secrets.begin(), secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return secrets;
}

std::string MailAccount::Redact(std::string text) const
{
    for (const std::string& secret : Secrets())
    {
        // The search goes on after the three mask characters; starting at the mask itself, a
        // password of "*" would match there for ever.
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        {
            text.replace(at, secret.size(), "***");
        }
    }
    return text;
}
} // namespace Vantrel::Core::DevTools::Mail
