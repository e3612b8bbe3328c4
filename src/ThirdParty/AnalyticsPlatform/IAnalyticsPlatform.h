// The analytics service's start-up as its users see it: the status, and a callback for when it is known.
// Thread-safe: the status is set on the SDK's worker thread.
#pragma once

#include "ThirdParty/AnalyticsPlatform/Status.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

class IAnalyticsPlatform
{
  public:
    virtual ~IAnalyticsPlatform() = default;

    virtual Status GetStatus() const = 0;
    // While the service is starting, subscribes `callback` to the end of the start (successful or not) and
    // returns the handle that unsubscribes it; once it has started, calls it at once with the status and
    // returns a handle that does nothing.
    virtual std::unique_ptr<Lifetime::IDisposable> OnInitialized(std::function<void(Status)> callback) = 0;
};

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
