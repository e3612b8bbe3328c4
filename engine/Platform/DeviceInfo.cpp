/*
 * Fills a DeviceInfo from system calls and small text files under the given root. A file that
 * cannot be opened reads as an empty text, the same as a blank value, and ReadThisMachine then
 * falls back to uname or leaves the field's default.
 */
#include "engine/Platform/DeviceInfo.h"

#include <fstream>
#include <sstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Engine::Platform
{
namespace
{
std::string Trim(std::string text)
{
    // Double quotes are stripped along with white space, because values in os-release may be
    // quoted: "Some Linux" with its quotes becomes Some Linux.
    const auto first = text.find_first_not_of(" \t\r\n\"");
    const auto last = text.find_last_not_of(" \t\r\n\"");
    // The test for npos must come first: substr throws when its start lies beyond the end of the
    // text.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The value after "key" and a separator (':' or '=') on the first line that starts with the key.
std::string ReadField(const std::string& path, const std::string& key)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
    {
        if (line.rfind(key, 0) == 0)
        {
            // The search starts after the key, so for "model name : X" it finds the colon and the
            // result is X. A matching line without a separator is passed over and the reading goes
            // on.
            const auto separator = line.find_first_of(":=", key.size());
            if (separator != std::string::npos)
            {
                return Trim(line.substr(separator + 1));
            }
        }
    }
    return {};
}

std::string ReadLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trim(line);
}
} // namespace

DeviceInfo DeviceInfo::ReadThisMachine(const std::string& root)
{
    DeviceInfo info;
    // The zeroed buffer and the length one short of it keep a final zero byte even when the host
    // name is cut off.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0)
    {
        info.DeviceName = host;
    }
    utsname names{};
    const bool haveNames = uname(&names) == 0;

    info.DeviceModel = ReadLine(root + "/sys/devices/virtual/dmi/id/product_name");
    if (info.DeviceModel.empty() && haveNames)
    {
        info.DeviceModel = names.machine;
    }
    std::string system = haveNames ? std::string(names.sysname) + " " + names.release : "Linux";
    if (const std::string distribution = ReadField(root + "/etc/os-release", "PRETTY_NAME");
        !distribution.empty())
    {
        system += " (" + distribution + ")";
    }
    info.OperatingSystem = system;
    info.ProcessorType = ReadField(root + "/proc/cpuinfo", "model name");
    if (info.ProcessorType.empty() && haveNames)
    {
        info.ProcessorType = names.machine;
    }
    // The standard library gives 0 here when it cannot tell the number.
    info.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    if (std::string machineId = ReadLine(root + "/etc/machine-id"); !machineId.empty())
    {
        info.UniqueIdentifier = std::move(machineId);
    }
    const std::string memory = ReadField(root + "/proc/meminfo", "MemTotal"); // "16318412 kB"
    if (!memory.empty())
    {
        // stoll stops at the blank before the unit, and the division rounds down: 16318412 kB
        // gives 15935.
        info.SystemMemoryMegabytes = static_cast<int>(std::stoll(memory) / 1024);
    }
    return info;
}
} // namespace Engine::Platform
