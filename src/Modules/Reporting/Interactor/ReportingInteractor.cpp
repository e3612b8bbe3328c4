/*
 * Collects usage events in a queue and moves the whole queue into one batch when a send is due.
 * Both Report and the repeating CheckBuffer go through TryToSendBuffer, where _bufferTransfer
 * keeps a second batch from starting. Crash, analytics and attribution events bypass the queue.
 * Coroutines hold a weak reference to _alive and test it after waiting, before they touch the
 * object again.
 */
#include "Modules/Reporting/Interactor/ReportingInteractor.h"

#include "Extensions/TaskFlowHelper.h"

#include <vector>

namespace Vantrel::Modules::Reporting::Interactor
{

ReportingInteractor::ReportingInteractor(
    std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<const Model::ReportingModel> model,
    std::shared_ptr<Service::IReportingApiService> apiService,
    std::shared_ptr<ThirdParty::AttributionAnalytics::IAttributionEventSender> attributionSender,
    std::shared_ptr<ThirdParty::AnalyticsPlatform::IAnalyticsEventSender> analyticsSender,
    std::shared_ptr<const Engine::Core::Time> time)
    : _logger(std::move(logger)), _model(std::move(model)), _apiService(std::move(apiService)),
      _attributionSender(std::move(attributionSender)), _analyticsSender(std::move(analyticsSender)),
      _time(std::move(time))
{
}

ReportingInteractor::~ReportingInteractor()
{
    // Runs again even after an earlier late dispose; resetting the empty guard does nothing.
    LateDispose();
}

void ReportingInteractor::Initialize()
{
    Extensions::TaskFlowHelper::Repeat(
        [this, alive = std::weak_ptr<Guard>(_alive)](Async::CancellationToken token)
        { return CheckBuffer(token, alive); },
        _checkLoop.Token());
}

void ReportingInteractor::LateDispose()
{
    // The guard goes before the cancel, so a coroutine woken by it already finds the guard
    // expired.
    _alive.reset();
    _checkLoop.Cancel();
}

Async::Task<> ReportingInteractor::CheckBuffer(Async::CancellationToken token, std::weak_ptr<Guard> alive)
{
    co_await Extensions::TaskFlowHelper::Delay(std::chrono::duration<double>(BufferSendTimeout), token);
    // The guard is a parameter kept in the coroutine frame, so this test is valid even when the
    // interactor no longer exists.
    if (alive.expired())
    {
        co_return;
    }
    Async::Task<> check = TryToSendBuffer(alive);
    // Awaiting the send means this round of the check ends only after its batch has.
    co_await check;
}

void ReportingInteractor::Report(Model::Event::Base::BIEvent data) noexcept
{
    try
    {
        _logger->Trace("Try Report BI event: {0}", data.EventName());
        // Tested before adding: at 10000 records one goes and one comes, so the size stays at the
        // limit.
        if (_bufferCollect.size() >= MaxBufferedRecords)
        {
            if (!_dropping)
            {
                _logger->Warning("The reporting buffer is full ({0} records): the oldest are dropped",
                                 MaxBufferedRecords);
                _dropping = true;
            }
            _bufferCollect.pop_front();
        }
        else
        {
            _dropping = false;
        }
        // Braces evaluate from left to right, so the name is read before TakeEntries takes the
        // properties out of the event. The ids are those in the model at the time of the report.
        _bufferCollect.push_back(Model::Mp::MpExternalEventRequestData{
            std::string(AppId), _model->SessionId, _model->UserId, data.EventName(), data.TakeEntries()});
        TryToSendBuffer(_alive).Forget();
    }
    catch (...)
    {
        // Reporting never fails its caller: an event that cannot be buffered is lost.
    }
}

Async::Task<> ReportingInteractor::TryToSendBuffer(std::weak_ptr<Guard> alive)
{
    // Seconds left until a small batch may go: with the last send ended at 20 s and 27 s now, 20 +
    // 10 - 27 = 3.
    const double timer = _lastSendTime + BufferSendTimeout - Now();
    _logger->Debug("TryToSendBuffer [CHECK] _bufferCollect={0} _bufferTransfer={1} timer={2:####}",
                   _bufferCollect.size(), InFlightCount(), timer);
    // Ten records are due at once; three records with 3 s left wait, and go once the timer reaches
    // 0. An empty buffer is never due.
    const bool due = _bufferCollect.size() >= BufferSizeLimit || (timer <= 0.0 && !_bufferCollect.empty());
    if (_bufferTransfer || !due)
    {
        co_return;
    }
    std::vector<Model::Mp::MpExternalEventRequestData> batch(std::make_move_iterator(_bufferCollect.begin()),
                                                             std::make_move_iterator(_bufferCollect.end()));
    _bufferCollect.clear();
    _dropping = false;
    const std::size_t count = batch.size();
    // Set before the await, so that events reported meanwhile are queued for the next batch
    // instead of starting another send.
    _bufferTransfer = count;
    _logger->Debug("TryToSendBuffer [SENDING] _bufferTransfer={0} timer={1:####}", count, timer);
    Async::Task<bool> sending = _apiService->SendEvents(std::move(batch));
    const bool ok = co_await sending;
    // The interactor may have gone during the send, so no member is used before this test.
    if (alive.expired())
    {
        co_return;
    }
    _logger->Debug("TryToSendBuffer [SEND RESULT={0}] _bufferTransfer={1}", ok, count);
    // Done for a failed send too, so the next batch can go. The 10 s count from the end of the
    // send, not its start.
    _bufferTransfer.reset();
    _lastSendTime = Now();
}

void ReportingInteractor::Report(Crash::Model::CrashEvent data) noexcept
{
    try
    {
        _logger->Trace("Try Report crash event");
        // Not awaited, so the caller does not learn whether the crash report arrived.
        _apiService->SendCrash(std::move(data)).Forget();
    }
    catch (...)
    {
        // See Report(BIEvent).
    }
}

void ReportingInteractor::Report(Model::Event::Base::AttributionEvent data) noexcept
{
    try
    {
        _logger->Trace("Try Report attribution event: {0}", data.Name);
        _attributionSender->SendEvent(std::move(data));
    }
    catch (...)
    {
        // See Report(BIEvent).
    }
}

void ReportingInteractor::Report(Model::Event::Base::AnalyticsEvent data) noexcept
{
    try
    {
        _logger->Trace("Try Report analytics event: {0}", data.Name);
        _analyticsSender->Send(std::move(data));
    }
    catch (...)
    {
        // See Report(BIEvent).
    }
}

} // namespace Vantrel::Modules::Reporting::Interactor
