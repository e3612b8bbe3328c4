// The one entry point for what the game reports. Reporting is fire-and-forget: Report never raises.
#pragma once

#include "Modules/Reporting/Model/Event/Base/BIEvent.h"

namespace Vantrel::Modules::Reporting::Module
{

class IReportingModule
{
  public:
    virtual ~IReportingModule() = default;
    virtual void Report(Model::Event::Base::BIEvent data) noexcept = 0;
};

} // namespace Vantrel::Modules::Reporting::Module
