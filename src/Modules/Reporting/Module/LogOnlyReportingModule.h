// Stands in for the reporting module until batching and sending to the reporting server join: writes each
// usage event to the log at Debug and keeps nothing.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Reporting::Module
{

class LogOnlyReportingModule final : public IReportingModule
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger>;

    explicit LogOnlyReportingModule(std::shared_ptr<Core::Logger::IULogger> logger)
        : _logger(std::move(logger))
    {
    }

    // "Report BI event: match_start {match_id=..., layout_id=..., layout_id_raw=...}"; an absent value
    // reads "null".
    void Report(Model::Event::Base::BIEvent data) noexcept override;

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
};

} // namespace Vantrel::Modules::Reporting::Module
