// The reporting server's two base addresses (http, ending in "/api/"): production and development. The
// module takes them from the build settings unless an ancestor container binds its own (a test's server).
#pragma once

#include "BuildSettings.h"

#include <string>

namespace Vantrel::Modules::Reporting::Service
{

struct ReportingServerAddresses
{
    std::string Production = std::string(BuildSettings::ReportingProductionUrl);
    std::string Development = std::string(BuildSettings::ReportingDevelopmentUrl);
};

} // namespace Vantrel::Modules::Reporting::Service
