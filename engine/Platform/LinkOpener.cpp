#include "engine/Platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Engine::Platform
{
bool XdgLinkOpener::Open(const std::string& url)
{
    if (url.empty())
    {
        return false;
    }
    std::vector<std::string> arguments = Arguments(url);
    std::vector<char*> argv;
    for (auto& argument : arguments)
    {
        argv.push_back(argument.data());
    }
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
                      return waitpid(pid, &status, WNOHANG) != 0;
                  });
}
} // namespace Engine::Platform
