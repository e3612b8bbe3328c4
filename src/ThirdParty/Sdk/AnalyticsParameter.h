// A named value logged with an analytics event (the analytics service's parameter object).
#pragma once

#include <string>

namespace Vantrel::ThirdParty::Sdk
{

struct AnalyticsParameter
{
    std::string Name;
    std::string Value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

} // namespace Vantrel::ThirdParty::Sdk
