// The reporting facade: forwards to the interactor, except that analytics and attribution events are
// dropped while the developer options hold them back (DebugOptions::IsEventSendingEnabled: always sent
// outside developer mode).
#pragma once

#include "Modules/Reporting/Interactor/IInfoProvider.h"
#include "Modules/Reporting/Interactor/IReportingInteractor.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Reporting::Module
{

class ReportingModule final : public IReportingModule
{
  public:
    using Dependencies = Di::Inject<Interactor::IInfoProvider, Interactor::IReportingInteractor>;

    ReportingModule(std::shared_ptr<Interactor::IInfoProvider> info,
                    std::shared_ptr<Interactor::IReportingInteractor> interactor)
        : _info(std::move(info)), _interactor(std::move(interactor))
    {
    }

    const Interactor::IInfoProvider& Info() const override { return *_info; }
    void Report(Model::Event::Base::BIEvent data) noexcept override { _interactor->Report(std::move(data)); }
    void Report(Crash::Model::CrashEvent data) noexcept override { _interactor->Report(std::move(data)); }
    void Report(Model::Event::Base::AttributionEvent data) noexcept override;
    void Report(Model::Event::Base::AnalyticsEvent data) noexcept override;

  private:
    std::shared_ptr<Interactor::IInfoProvider> _info;
    std::shared_ptr<Interactor::IReportingInteractor> _interactor;
};

} // namespace Vantrel::Modules::Reporting::Module
