#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bug-report mail account, read from the environment when a report is sent; never compiled in,
// never written to a log or shown:
//   TAVIK_BUG_REPORT_SMTP_HOST      the server (a host name or an IPv4 address)
//   TAVIK_BUG_REPORT_SMTP_PORT      its submission port, 587 when unset
//   TAVIK_BUG_REPORT_SMTP_ADDRESS   the account's address: user name, sender and recipient
//   TAVIK_BUG_REPORT_SMTP_PASSWORD  its password
//   TAVIK_BUG_REPORT_SMTP_CA_FILE   optional: the certificates to trust instead of the system's

namespace Vantrel::Core::DevTools::Mail
{
struct MailAccount
{
    static constexpr const char* HostVariable = "TAVIK_BUG_REPORT_SMTP_HOST";
    static constexpr const char* PortVariable = "TAVIK_BUG_REPORT_SMTP_PORT";
    static constexpr const char* AddressVariable = "TAVIK_BUG_REPORT_SMTP_ADDRESS";
    static constexpr const char* PasswordVariable = "TAVIK_BUG_REPORT_SMTP_PASSWORD";
    static constexpr const char* CaFileVariable = "TAVIK_BUG_REPORT_SMTP_CA_FILE";
    static constexpr int DefaultPort = 587;

    std::string Host;
    int Port = DefaultPort;
    std::string Address;
    std::string Password;
    std::string CaFile;

    // The account, or a MailError that names the variables to set (never their values) when the host,
    // the address or the password is missing, or a value is malformed.
    static MailAccount FromEnvironment();

    // Texts that give the account away: the address, the password and the base64 forms in which they
    // cross the wire (AUTH PLAIN and AUTH LOGIN), longest first.
    std::vector<std::string> Secrets() const;
    // `text` with every secret replaced by "***".
    std::string Redact(std::string text) const;
};
} // namespace Vantrel::Core::DevTools::Mail
