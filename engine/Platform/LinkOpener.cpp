/*
 * Checks a link and hands it to an external program. Open refuses what IsWebAddress rejects, then
 * spawns the program and keeps its process id until ReapFinished, run by the next accepted Open or
 * the destructor, finds the child ended.
 */
#include "engine/Platform/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Engine::Platform
{
bool IsWebAddress(std::string_view url) noexcept
{
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme + 3 >= url.size() || url[scheme + 3] == '/')
    {
        return false;
    }
    std::string lower;
    for (const char c : url.substr(0, scheme))
    {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower != "http" && lower != "https")
    {
        return false;
    }
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

bool XdgLinkOpener::Open(const std::string& url)
{
    if (!IsWebAddress(url))
    {
        return false;
    }
    std::vector<std::string> arguments = Arguments(url);
    std::vector<char*> argv;
    for (auto& argument : arguments)
    {
        argv.push_back(argument.data());
    }
    // posix_spawnp needs a null-terminated array. Its pointers lead into `arguments`, which must
    // stay unchanged until the call returns.
    argv.push_back(nullptr);
    ReapFinished();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    {
        return false;
    }
    _children.push_back(pid);
    return true;
}

XdgLinkOpener::~XdgLinkOpener()
{
    ReapFinished();
}

// Children are not waited for when started; those that have ended are collected here so that they
// do not linger as zombies.
void XdgLinkOpener::ReapFinished()
{
    std::erase_if(_children,
                  [](pid_t pid)
                  {
                      int status = 0;
                      // With WNOHANG a child still running gives 0 and is kept; a collected child
                      // (its id) or an error (-1) leaves the list.
                      return waitpid(pid, &status, WNOHANG) != 0;
                  });
}
} // namespace Engine::Platform
