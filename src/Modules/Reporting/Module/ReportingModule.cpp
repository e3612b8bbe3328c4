/*
 * Gates attribution and analytics events: the switch is read on each call, and an event reported
 * while sending is off is discarded, not held until sending is back on.
 */
#include "Modules/Reporting/Module/ReportingModule.h"

#include "Core/DevOptions/DebugOptions.h"

namespace Vantrel::Modules::Reporting::Module
{

void ReportingModule::Report(Model::Event::Base::AttributionEvent data) noexcept
{
    if (Core::DevOptions::DebugOptions::IsEventSendingEnabled())
    {
        _interactor->Report(std::move(data));
    }
}

void ReportingModule::Report(Model::Event::Base::AnalyticsEvent data) noexcept
{
    if (Core::DevOptions::DebugOptions::IsEventSendingEnabled())
    {
        _interactor->Report(std::move(data));
    }
}

} // namespace Vantrel::Modules::Reporting::Module
