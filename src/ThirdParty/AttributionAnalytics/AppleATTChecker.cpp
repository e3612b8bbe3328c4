/*
 * Yields a tracking status in one of two ways: a fixed NotDetermined, or the SDK's integer answer
 * mapped by FromAnswer. Both ways store the status in _result and also return it through a task.
 * On the native path the SDK's callback only posts work to the frame scheduler; that work logs,
 * sets _result and completes the task.
 */
#include "ThirdParty/AttributionAnalytics/AppleATTChecker.h"

#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/FrameScheduler.h"

namespace Vantrel::ThirdParty::AttributionAnalytics
{
namespace
{
Async::Task<ATTrackingStatus> Completed(ATTrackingStatus status)
{
    co_return status;
}
} // namespace

Async::Task<ATTrackingStatus> AppleATTChecker::TryDoATTracking()
{
    _result.SetValue(ATTrackingStatus::NotDetermined);
    return Completed(ATTrackingStatus::NotDetermined);
}

// 0 has no case of its own and takes the default, as an unexpected 7 does; 2 gives Denied.
ATTrackingStatus AppleATTChecker::FromAnswer(int answer) noexcept
{
    switch (answer)
    {
    case 1:
        return ATTrackingStatus::Restricted;
    case 2:
        return ATTrackingStatus::Denied;
    case 3:
        return ATTrackingStatus::Authorized;
    default:
        return ATTrackingStatus::NotDetermined;
    }
}

Async::Task<ATTrackingStatus> AppleATTChecker::DoNativeATTTrackingRequest()
{
    Async::CompletionSource<ATTrackingStatus> completion;
    // Taken now because the source is moved into the callback below.
    Async::Task<ATTrackingStatus> task = completion.GetTask();
    // Read on the calling thread, since the callback runs on the SDK's; call this method from the
    // main thread.
    Async::FrameScheduler* scheduler = &Async::FrameScheduler::Current();
    // The source only moves on the SDK's thread (no count changes); it is set on the main thread.
    _sdk->RequestTrackingAuthorization(
        [this, scheduler, completion = std::move(completion)](int answer) mutable
        {
            // Moving the source on leaves the outer callback without it, so the callback can serve
            // one answer only.
            scheduler->Post(
                [this, completion = std::move(completion), answer]() mutable
                {
                    const ATTrackingStatus status = FromAnswer(answer);
                    switch (status)
                    {
                    case ATTrackingStatus::NotDetermined:
                        _logger->Debug("ATTrackingManagerAuthorizationStatusNotDetermined case");
                        break;
                    case ATTrackingStatus::Restricted:
                        _logger->Debug("ATTrackingManagerAuthorizationStatusRestricted case");
                        break;
                    case ATTrackingStatus::Denied:
                        _logger->Debug("ATTrackingManagerAuthorizationStatusDenied case");
                        break;
                    case ATTrackingStatus::Authorized:
                        _logger->Debug("ATTrackingManagerAuthorizationStatusAuthorized case");
                        break;
                    }
                    // Set before the task completes, so code that awaits the task already finds
                    // the new status in ATTrackingResult.
                    _result.SetValue(status);
                    completion.TrySetResult(status);
                });
        });
    return task;
}

} // namespace Vantrel::ThirdParty::AttributionAnalytics
