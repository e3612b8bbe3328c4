// A fresh folder under /tmp for one test's data folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <stdlib.h>

namespace Vantrel::Tests::Storage
{
struct TempFolder
{
    std::filesystem::path Path;
    TempFolder()
    {
        char name[] = "/tmp/prefs-test-XXXXXX";
        Path = mkdtemp(name);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(Path); }
};
} // namespace Vantrel::Tests::Storage
