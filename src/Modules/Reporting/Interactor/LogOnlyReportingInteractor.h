// Writes what is reported to the log at Debug and keeps nothing, until batching and sending join.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Reporting/Interactor/IReportingInteractor.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Reporting::Interactor
{

class LogOnlyReportingInteractor final : public IReportingInteractor
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger>;

    explicit LogOnlyReportingInteractor(std::shared_ptr<Core::Logger::IULogger> logger)
        : _logger(std::move(logger))
    {
    }

    // "Report BI event: match_start {id=1, ..., match_id=...}"; an absent value reads "null".
    void Report(Model::Event::Base::BIEvent data) noexcept override;
    void Report(Crash::Model::CrashEvent data) noexcept override;
    void Report(Model::Event::Base::AttributionEvent data) noexcept override;
    void Report(Model::Event::Base::AnalyticsEvent data) noexcept override;

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
};

} // namespace Vantrel::Modules::Reporting::Interactor
