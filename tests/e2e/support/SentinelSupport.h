#pragma once

#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/LogMessage.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

// What the secret-sentinel tests search: every log line at every level, written by any thread, and
// the whole text of a file.

namespace Vantrel::Tests::E2e
{
class EveryLine final : public Core::Logger::BaseTarget
{
  public:
    EveryLine() : BaseTarget(Core::Logger::LogLevel::Trace) {}
    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }

  protected:
    void DoWrite(const Core::Logger::LogMessage& log) override
    {
        std::lock_guard lock(_mutex);
        _lines.push_back(log.ToString());
    }

  private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

inline std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace Vantrel::Tests::E2e
