#include "Modules/Reporting/Module/LogOnlyReportingModule.h"

namespace Vantrel::Modules::Reporting::Module
{

void LogOnlyReportingModule::Report(Model::Event::Base::BIEvent data) noexcept
{
    try
    {
        std::string properties;
        for (const auto& [key, value] : data.Entries())
        {
            properties += properties.empty() ? "" : ", ";
            properties += key + "=" + value.value_or("null");
        }
        _logger->Debug("Report BI event: {0} {{{1}}}", data.EventName(), properties);
    }
    catch (...)
    {
        // A report that cannot even be written down is dropped: reporting never fails its caller.
    }
}

} // namespace Vantrel::Modules::Reporting::Module
