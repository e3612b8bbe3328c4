// Where the reporting facade sends what it is given: usage events to the buffer, crash reports to the
// server at once, analytics and attribution events to their senders. Never raises.
#pragma once

#include "Modules/Crash/Model/CrashEvent.h"
#include "Modules/Reporting/Model/Event/Base/AnalyticsEvent.h"
#include "Modules/Reporting/Model/Event/Base/AttributionEvent.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"

namespace Vantrel::Modules::Reporting::Interactor
{

class IReportingInteractor
{
  public:
    virtual ~IReportingInteractor() = default;

    virtual void Report(Model::Event::Base::BIEvent data) noexcept = 0;
    virtual void Report(Crash::Model::CrashEvent data) noexcept = 0;
    virtual void Report(Model::Event::Base::AttributionEvent data) noexcept = 0;
    virtual void Report(Model::Event::Base::AnalyticsEvent data) noexcept = 0;
};

} // namespace Vantrel::Modules::Reporting::Interactor
