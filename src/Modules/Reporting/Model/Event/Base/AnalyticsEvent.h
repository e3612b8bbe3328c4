// An event for the analytics service: a name and the service's parameters (none for the game's events).
#pragma once

#include "ThirdParty/Sdk/AnalyticsParameter.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

struct AnalyticsEvent
{
    AnalyticsEvent(std::string name, std::vector<ThirdParty::Sdk::AnalyticsParameter> parameters)
        : Name(std::move(name)), Parameters(std::move(parameters))
    {
    }

    std::string Name;
    std::vector<ThirdParty::Sdk::AnalyticsParameter> Parameters;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
