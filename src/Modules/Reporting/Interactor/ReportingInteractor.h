// Routes what is reported. Usage events become records of this run (AppId "tavik", the session and user
// ids, the name, the properties) in a buffer that is sent as one batch when ten records wait, or when 10 s
// of real time have passed since the last send ended (or since start) and one does; the buffer is checked
// after every report and every 10 s of game time. One batch is in flight at a time; a failed batch is
// dropped. While a batch is in flight the buffer keeps at most MaxBufferedRecords records: past that the
// oldest go, with one warning each time dropping starts. Crash reports are sent at once; analytics and
// attribution events go to their senders.
//
// Late dispose ends the check loop; a batch still in flight is abandoned with the HTTP layer's requests.
// Main thread only.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Reporting/Interactor/IReportingInteractor.h"
#include "Modules/Reporting/Model/Mp/MpExternalEventRequestData.h"
#include "Modules/Reporting/Model/ReportingModel.h"
#include "Modules/Reporting/Service/IReportingApiService.h"
#include "ThirdParty/AnalyticsPlatform/IAnalyticsEventSender.h"
#include "ThirdParty/AttributionAnalytics/IAttributionEventSender.h"
#include "engine/Core/Time.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/Inject.h"

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

namespace Vantrel::Modules::Reporting::Interactor
{

class ReportingInteractor final : public IReportingInteractor,
                                  public Di::IInitializable,
                                  public Di::ILateDisposable
{
  public:
    static constexpr std::size_t BufferSizeLimit = 10;
    static constexpr double BufferSendTimeout = 10.0;
    static constexpr std::size_t MaxBufferedRecords = 10'000;
    static constexpr std::string_view AppId = "tavik";

    using Dependencies =
        Di::Inject<Core::Logger::IULogger, Model::ReportingModel, Service::IReportingApiService,
                   ThirdParty::AttributionAnalytics::IAttributionEventSender,
                   ThirdParty::AnalyticsPlatform::IAnalyticsEventSender, Engine::Core::Time>;

    ReportingInteractor(
        std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<const Model::ReportingModel> model,
        std::shared_ptr<Service::IReportingApiService> apiService,
        std::shared_ptr<ThirdParty::AttributionAnalytics::IAttributionEventSender> attributionSender,
        std::shared_ptr<ThirdParty::AnalyticsPlatform::IAnalyticsEventSender> analyticsSender,
        std::shared_ptr<const Engine::Core::Time> time);
    ~ReportingInteractor() override;

    void Initialize() override;
    void LateDispose() override;

    void Report(Model::Event::Base::BIEvent data) noexcept override;
    void Report(Crash::Model::CrashEvent data) noexcept override;
    void Report(Model::Event::Base::AttributionEvent data) noexcept override;
    void Report(Model::Event::Base::AnalyticsEvent data) noexcept override;

    // Records waiting for the next batch, and in the batch in flight (0 when none).
    std::size_t WaitingCount() const noexcept { return _bufferCollect.size(); }
    std::size_t InFlightCount() const noexcept { return _bufferTransfer.value_or(0); }

  private:
    struct Guard
    {
    };

    Async::Task<> TryToSendBuffer(std::weak_ptr<Guard> alive);
    Async::Task<> CheckBuffer(Async::CancellationToken token, std::weak_ptr<Guard> alive);
    double Now() const noexcept { return _time->RealtimeSinceStartup(); }

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<const Model::ReportingModel> _model;
    std::shared_ptr<Service::IReportingApiService> _apiService;
    std::shared_ptr<ThirdParty::AttributionAnalytics::IAttributionEventSender> _attributionSender;
    std::shared_ptr<ThirdParty::AnalyticsPlatform::IAnalyticsEventSender> _analyticsSender;
    std::shared_ptr<const Engine::Core::Time> _time;

    std::deque<Model::Mp::MpExternalEventRequestData> _bufferCollect;
    // The size of the batch in flight; none while idle.
    std::optional<std::size_t> _bufferTransfer;
    double _lastSendTime = 0.0;
    bool _dropping = false;
    Async::CancellationTokenSource _checkLoop;
    // Coroutines still running when the interactor goes end without touching it.
    std::shared_ptr<Guard> _alive = std::make_shared<Guard>();
};

} // namespace Vantrel::Modules::Reporting::Interactor
