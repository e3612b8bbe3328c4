// Whether the attribution service has started.
#pragma once

namespace Vantrel::ThirdParty::AttributionAnalytics
{

enum class Status
{
    Initialized = 0,
    NotInitialized = 1,
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
