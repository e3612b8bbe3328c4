// The tracking-authorization prompt. Android asks nobody: the result stays NotDetermined.
#pragma once

#include "ThirdParty/AttributionAnalytics/ATTrackingStatus.h"
#include "runtime/Async/ReactiveProperty.h"
#include "runtime/Async/Task.h"

namespace Vantrel::ThirdParty::AttributionAnalytics
{

class IAppleATTChecker
{
  public:
    virtual ~IAppleATTChecker() = default;
    virtual Async::Task<ATTrackingStatus> TryDoATTracking() = 0;
    virtual Async::ReadOnlyReactiveProperty<ATTrackingStatus> ATTrackingResult() const = 0;
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
