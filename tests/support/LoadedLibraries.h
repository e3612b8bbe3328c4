#pragma once

#include <cstddef>
#include <link.h>
#include <string_view>

// Whether a shared library whose file name contains the given text is loaded in this process.

namespace TestSupport
{
inline bool IsLibraryLoaded(std::string_view name)
{
    struct Search
    {
        std::string_view Name;
        bool Found = false;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int
        {
            auto* search = static_cast<Search*>(data);
            if (std::string_view(info->dlpi_name).find(search->Name) != std::string_view::npos)
                search->Found = true;
            return 0;
        },
        &search);
    return search.Found;
}
} // namespace TestSupport
