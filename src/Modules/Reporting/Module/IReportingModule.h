// The one entry point for everything the game reports: usage events go out in batches, crash reports at
// once, analytics and attribution events to their services. Reporting is fire-and-forget: Report never
// raises and never makes its caller wait. Main thread only.
//
//   _reportingModule->Report(BIEvent::Create<MatchBIEvent>().Provide(BI::Event::Name::HintClick));
#pragma once

#include "Modules/Crash/Model/CrashEvent.h"
#include "Modules/Reporting/Interactor/IInfoProvider.h"
#include "Modules/Reporting/Model/Event/Base/AnalyticsEvent.h"
#include "Modules/Reporting/Model/Event/Base/AttributionEvent.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"

namespace Vantrel::Modules::Reporting::Module
{

class IReportingModule
{
  public:
    virtual ~IReportingModule() = default;

    virtual const Interactor::IInfoProvider& Info() const = 0;
    virtual void Report(Model::Event::Base::BIEvent data) noexcept = 0;
    virtual void Report(Crash::Model::CrashEvent data) noexcept = 0;
    virtual void Report(Model::Event::Base::AttributionEvent data) noexcept = 0;
    virtual void Report(Model::Event::Base::AnalyticsEvent data) noexcept = 0;
};

} // namespace Vantrel::Modules::Reporting::Module
