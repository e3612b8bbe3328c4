// The tracking-authorization checker. TryDoATTracking answers NotDetermined at once (this build runs the
// Android branch); DoNativeATTTrackingRequest is the iOS branch, which asks the attribution SDK and maps its
// answer (0 to 3; anything else is NotDetermined). No line carries the advertising id.
#pragma once

#include "Core/Logger/IULogger.h"
#include "ThirdParty/AttributionAnalytics/IAppleATTChecker.h"
#include "ThirdParty/Sdk/AttributionSdk.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::ThirdParty::AttributionAnalytics
{

class AppleATTChecker final : public IAppleATTChecker
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, Sdk::AttributionSdk>;

    AppleATTChecker(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<Sdk::AttributionSdk> sdk)
        : _logger(std::move(logger)), _sdk(std::move(sdk))
    {
    }

    Async::Task<ATTrackingStatus> TryDoATTracking() override;
    Async::ReadOnlyReactiveProperty<ATTrackingStatus> ATTrackingResult() const override
    {
        return _result.AsReadOnly();
    }

    // The answer comes from the SDK's thread; the task ends on the main thread at the next drain of posted
    // work.
    Async::Task<ATTrackingStatus> DoNativeATTTrackingRequest();
    static ATTrackingStatus FromAnswer(int answer) noexcept;

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Sdk::AttributionSdk> _sdk;
    Async::ReactiveProperty<ATTrackingStatus> _result{ATTrackingStatus::NotDetermined};
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
