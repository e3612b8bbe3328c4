#pragma once

#include <string>
#include <string_view>
#include <vector>

// Opens a link in the user's browser. Only web addresses are opened: http:// or https:// (in any
// letter case) followed by a host, without blanks or control characters; anything else (a file, a
// mail address, a script, an option for the opener) is refused. XdgLinkOpener starts
// `xdg-open <url>` as a child process with an argument vector (no shell, so nothing in the URL is
// interpreted) and does not wait for it.

namespace Engine::Platform
{
// Whether the address is one a link opener opens.
bool IsWebAddress(std::string_view url) noexcept;

class ILinkOpener
{
  public:
    virtual ~ILinkOpener() = default;
    // False when the link is refused or could not be handed to the system.
    virtual bool Open(const std::string& url) = 0;
};

class XdgLinkOpener final : public ILinkOpener
{
  public:
    // The program is looked up on PATH; tests pass a program of their own.
    explicit XdgLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    ~XdgLinkOpener() override;
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;
    bool Open(const std::string& url) override;

    // The argument vector Open starts: the program, then the URL as one argument.
    std::vector<std::string> Arguments(const std::string& url) const { return {_program, url}; }

  private:
    void ReapFinished();

    std::string _program;
    std::vector<int> _children;
};
} // namespace Engine::Platform
