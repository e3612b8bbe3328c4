// The game's rolling log files as their reader sees them.
#pragma once

#include <string>

namespace Vantrel::Modules::Crash::Interactor
{

class IRollingLog
{
  public:
    virtual ~IRollingLog() = default;

    // The text after the `amountOfLines`-th line break counted from the end of the newest non-empty log
    // file (so its last amountOfLines - 1 lines); the whole file when it has fewer; "" without a file, for
    // 0 lines, or when the file cannot be read.
    virtual std::string GetLogs(int amountOfLines) = 0;
    // Lines are written only while tracking is on; while off they are dropped.
    virtual void SetLogTracking(bool enabled) = 0;
};

} // namespace Vantrel::Modules::Crash::Interactor
