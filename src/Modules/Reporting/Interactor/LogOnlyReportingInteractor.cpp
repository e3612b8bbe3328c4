/*
 * Turns each reported item into one Debug line, listing the properties for usage events only.
 */
#include "Modules/Reporting/Interactor/LogOnlyReportingInteractor.h"

namespace Vantrel::Modules::Reporting::Interactor
{

void LogOnlyReportingInteractor::Report(Model::Event::Base::BIEvent data) noexcept
{
    try
    {
        std::string properties;
        for (const auto& [key, value] : data.Entries())
        {
            // The separator goes before every entry but the first, giving "a=1, b=null" without a
            // trailing comma.
            properties += properties.empty() ? "" : ", ";
            properties += key + "=" + value.value_or("null");
        }
        // The doubled braces print as literal ones around the properties, so an event without
        // entries ends in "{}".
        _logger->Debug("Report BI event: {0} {{{1}}}", data.EventName(), properties);
    }
    catch (...)
    {
        // A report that cannot even be written down is dropped: reporting never fails its caller.
    }
}

void LogOnlyReportingInteractor::Report(Crash::Model::CrashEvent) noexcept
{
    _logger->Debug("Report crash event");
}

void LogOnlyReportingInteractor::Report(Model::Event::Base::AttributionEvent data) noexcept
{
    _logger->Debug("Report attribution event: {0}", data.Name);
}

void LogOnlyReportingInteractor::Report(Model::Event::Base::AnalyticsEvent data) noexcept
{
    _logger->Debug("Report analytics event: {0}", data.Name);
}

} // namespace Vantrel::Modules::Reporting::Interactor
