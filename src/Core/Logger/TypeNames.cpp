#include "Core/Logger/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Vantrel::Core::Logger::Detail
{
namespace
{
std::string Demangle(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    {
        text.replace(pos, from.size(), to);
    }
}
} // namespace

std::string DottedTypeName(const std::type_info& type)
{
    std::string name = Demangle(type);
    ReplaceAll(name, "(anonymous namespace)", "{anonymous}");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string SimpleTypeName(const std::type_info& type)
{
    std::string name = Demangle(type);
    // The qualifier ends at the last "::" outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        if (name[i] == '<')
        {
            ++depth;
        }
        else if (name[i] == '>')
        {
            --depth;
        }
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            start = i + 2;
        }
    }
    return name.substr(start);
}
} // namespace Vantrel::Core::Logger::Detail
