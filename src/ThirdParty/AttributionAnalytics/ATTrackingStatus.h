// The answer to the tracking-authorization prompt (asked on iOS only).
#pragma once

namespace Vantrel::ThirdParty::AttributionAnalytics
{

enum class ATTrackingStatus
{
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
