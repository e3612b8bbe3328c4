/*
 * Gives mail tests a real SMTP server in a child process, the certificate it uses and the
 * environment variables that point the code under test at it. The usual order is to make a
 * TestCertificate, start an SmtpPeer with it, and then set a ScopedMailAccount from the peer's
 * Port and the certificate file. Results come back through files in the peer's output folder,
 * which Mail and SawAuth look up. ClosedPort serves the case where no server answers.
 */
#pragma once

#include "Core/DevTools/Mail/MailAccount.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The bug reporter's mail server in tests: tests/support/smtp_peer.py on Debian's python3-aiosmtpd,
// listening on a loopback port the system picks, with a certificate made for the test. The peer ends
// when this object closes its standard input (so also when the test process dies).

extern char** environ;

namespace TestSupport
{
inline const char* SystemPython = "/usr/bin/python3";

inline std::filesystem::path PeerScript()
{
    return std::filesystem::path(VANTREL_SOURCE_DIR) / "tests" / "support" / "smtp_peer.py";
}

// Runs a command through the shell and returns what it printed; throws when it fails.
inline std::string RunCommand(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the output, which ends the loop; a last, shorter block is
    // still appended with its own length.
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
    {
        output.append(buffer.data(), read);
    }
    // pclose waits for the command and gives its wait status, so a non-zero exit, an end by signal
    // and a failed wait all throw.
    if (::pclose(pipe) != 0)
    {
        throw std::runtime_error("failed: " + command + "\n" + output);
    }
    return output;
}

// A self-signed certificate for 127.0.0.1 and its key, in `folder`.
struct TestCertificate
{
    std::filesystem::path Certificate;
    std::filesystem::path Key;

    static TestCertificate Make(const std::filesystem::path& folder, const std::string& name)
    {
        TestCertificate made{folder / (name + ".crt"), folder / (name + ".key")};
        // -nodes leaves the key without a passphrase, so the peer can load it with nobody to type
        // one. The address is also given as subjectAltName, because clients match an IP address
        // against that. popen catches standard output only, so 2>&1 brings openssl's errors into
        // the exception text of RunCommand.
        RunCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                   "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                   made.Key.string() + "' -out '" + made.Certificate.string() + "' 2>&1");
        return made;
    }
};

class SmtpPeer
{
  public:
    // mode: tls, plain, hang or drop (see smtp_peer.py); mails and notes go to `out`.
    SmtpPeer(const std::string& mode, const std::filesystem::path& out, const TestCertificate& certificate,
             const std::string& user, const std::string& password)
        : _out(out)
    {
        // An existing folder is accepted and its files stay, so each peer needs a folder of its
        // own if Mail and SawAuth are to speak for that peer alone.
        std::filesystem::create_directories(out);
        // input carries from the test to the peer's standard input and output from the peer's
        // standard output to the test. In each pair, index 0 is the reading end and index 1 the
        // writing end.
        int input[2];
        int output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0)
        {
            throw std::runtime_error("cannot make the peer's pipes");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        // The child must not keep the writing end of its own standard input. With that copy open
        // it would never see the end of input when the destructor closes _input, and waitpid would
        // block forever.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<std::string> arguments{SystemPython,
                                           PeerScript().string(),
                                           "serve",
                                           mode,
                                           out.string(),
                                           certificate.Certificate.string(),
                                           certificate.Key.string(),
                                           user,
                                           password};
        // These pointers lead into the strings of arguments, which must stay unchanged until
        // posix_spawn has returned.
        std::vector<char*> argv;
        for (auto& argument : arguments)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const int spawned = ::posix_spawn(&_pid, SystemPython, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        // Kept open for the life of this object, since closing it is the signal for the peer to
        // end.
        _input = input[1];
        if (spawned != 0)
        {
            ::close(output[0]);
            throw std::runtime_error("cannot start the SMTP peer");
        }
        std::string line;
        char c = 0;
        // The constructor blocks here until the peer prints its port, so a finished SmtpPeer has a
        // known port. The parent has closed its copy of the writing end, so a peer that exits
        // early gives end of file and the loop ends.
        while (::read(output[0], &c, 1) == 1 && c != '\n')
        {
            line += c;
        }
        ::close(output[0]);
        // atoi gives 0 for an empty or non-numeric line, so the check below catches both: "45123"
        // becomes port 45123, while "" or an error text throws.
        _port = std::atoi(line.c_str());
        if (_port <= 0)
        {
            throw std::runtime_error("the SMTP peer did not start: '" + line + "'");
        }
    }
    SmtpPeer(const SmtpPeer&) = delete;
    SmtpPeer& operator=(const SmtpPeer&) = delete;
    ~SmtpPeer()
    {
        ::close(_input);
        // The input is closed before this wait; the other way round, peer and test would wait for
        // each other. Waiting also reaps the child, so no zombie is left.
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }

    int Port() const noexcept { return _port; }
    // Only builds the path, for example mail-1.eml for 1; whether the file exists is for the
    // caller to check.
    std::filesystem::path Mail(int number) const
    {
        return _out / ("mail-" + std::to_string(number) + ".eml");
    }
    bool SawAuth() const { return std::filesystem::exists(_out / "auth-attempts"); }

  private:
    std::filesystem::path _out;
    pid_t _pid = 0;
    int _input = -1;
    int _port = 0;
};

// The bug-report mail account of the environment, while it lives: the server on loopback at `port`,
// trusting `caFile`. Without an account the variables are unset.
class ScopedMailAccount
{
  public:
    // Clears at once, so variables inherited from the shell that runs the tests cannot reach the
    // code under test.
    ScopedMailAccount() { Clear(); }
    ScopedMailAccount(int port, const std::filesystem::path& caFile, const std::string& address,
                      const std::string& password)
    {
        using Vantrel::Core::DevTools::Mail::MailAccount;
        ::setenv(MailAccount::HostVariable, "127.0.0.1", 1);
        ::setenv(MailAccount::PortVariable, std::to_string(port).c_str(), 1);
        ::setenv(MailAccount::AddressVariable, address.c_str(), 1);
        ::setenv(MailAccount::PasswordVariable, password.c_str(), 1);
        ::setenv(MailAccount::CaFileVariable, caFile.c_str(), 1);
    }
    ScopedMailAccount(const ScopedMailAccount&) = delete;
    ScopedMailAccount& operator=(const ScopedMailAccount&) = delete;
    // Unsets the variables rather than restoring earlier values. The environment belongs to the
    // whole process, so two of these must not overlap: the first to end clears the account of the
    // other.
    ~ScopedMailAccount() { Clear(); }

    static void Clear()
    {
        using Vantrel::Core::DevTools::Mail::MailAccount;
        for (const char* name :
             {MailAccount::HostVariable, MailAccount::PortVariable, MailAccount::AddressVariable,
              MailAccount::PasswordVariable, MailAccount::CaFileVariable})
        {
            ::unsetenv(name);
        }
    }
};

// A loopback port where nothing listens (bound and released at once).
inline int ClosedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back. The socket never
    // listens, so a connection to that port is refused.
    address.sin_port = 0;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}
} // namespace TestSupport
