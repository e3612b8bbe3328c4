/*
 * Gives the rolling log tests a folder to write in, a log over it, and helpers that build messages
 * and read back what reached the disk. RollingLogFolder empties its folder when it is made and
 * removes it when it goes, so a log from Make should not be used after its folder object is gone.
 */
#pragma once

#include "Modules/Crash/Interactor/RollingLogInteractor.h"
#include "Modules/Reporting/support/ReportingRoot.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A rolling log over a folder of this test process's own.

namespace Vantrel::Tests::Crash
{
using Modules::Crash::Interactor::RollingLogInteractor;

// The name separates folders within a process, the process id those of different processes. Two
// live folders with the same name would delete each other's files.
inline std::filesystem::path ScratchPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("tavik-" + name + "-" + std::to_string(getpid()));
}

inline Core::Logger::LogMessage Line(const std::string& text,
                                     std::chrono::system_clock::time_point at = Reporting::TestNow())
{
    return Core::Logger::LogMessage(at, Core::Logger::LogLevel::Info, "Test", text);
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    // Only the line feed is dropped, so the tab that ends a log line stays visible to the tests.
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

// The log file names in the folder, in the text order of their names.
inline std::vector<std::string> LogFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order. Text order puts tavik_10.log before tavik_7.log.
    std::sort(names.begin(), names.end());
    return names;
}

class RollingLogFolder
{
  public:
    explicit RollingLogFolder(const std::string& name = "rolling") : _path(ScratchPath(name))
    {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~RollingLogFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const noexcept { return _path; }

    // Without a clock the log gets one standing at TestNow, the same moment that Line stamps on
    // its messages.
    std::unique_ptr<RollingLogInteractor> Make(std::shared_ptr<Engine::Core::ManualWallClock> clock = nullptr)
    {
        if (!clock)
        {
            clock = std::make_shared<Engine::Core::ManualWallClock>(Reporting::TestNow());
        }
        return std::make_unique<RollingLogInteractor>(Log, _path, clock, Core::Logger::LogLevel::Trace);
    }

    std::shared_ptr<Reporting::RecordingLogger> Log = std::make_shared<Reporting::RecordingLogger>();

  private:
    std::filesystem::path _path;
};
} // namespace Vantrel::Tests::Crash
