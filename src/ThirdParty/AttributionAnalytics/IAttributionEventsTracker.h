// The attribution service's start: the configuration first, then the start itself.
#pragma once

#include "ThirdParty/Sdk/AttributionSdk.h"

namespace Vantrel::ThirdParty::AttributionAnalytics
{

class IAttributionEventsTracker
{
  public:
    virtual ~IAttributionEventsTracker() = default;
    virtual void Init(Sdk::AttributionConfig config) = 0;
    virtual void Start() = 0;
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
