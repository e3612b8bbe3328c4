#pragma once

#include "Core/DevTools/Overlay/BugReport.h"

#include <functional>

// Sends the overlay's bug reports. Submit returns at once; onComplete is called exactly once, on the
// main thread, with how the submission ended.

namespace Vantrel::Core::DevTools::Overlay
{
class IBugReportHandler
{
  public:
    virtual ~IBugReportHandler() = default;
    virtual bool IsUsable() const = 0;
    virtual void Submit(BugReport report, std::function<void(SubmitResult)> onComplete) = 0;
};
} // namespace Vantrel::Core::DevTools::Overlay
