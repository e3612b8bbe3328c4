// Who is playing and which run this is: filled once at start-up by InitializeInteractor.
#pragma once

#include "Modules/Reporting/Model/Guid.h"
#include "Modules/Storage/DateTime.h"

#include <string>

namespace Vantrel::Modules::Reporting::Model
{

struct ReportingModel
{
    std::string UserId;
    Guid SessionId;
    bool IsFirstSession = false;
    // UTC.
    Storage::DateTime FirstLaunchDate;
};

} // namespace Vantrel::Modules::Reporting::Model
