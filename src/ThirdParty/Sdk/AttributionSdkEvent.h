// An event of the attribution service, made with the event's token. The token identifies the event to the
// service and is never written to a log.
#pragma once

#include <string>
#include <utility>

namespace Vantrel::ThirdParty::Sdk
{

class AttributionSdkEvent
{
  public:
    explicit AttributionSdkEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

    const std::string& EventToken() const noexcept { return _eventToken; }

  private:
    std::string _eventToken;
};

} // namespace Vantrel::ThirdParty::Sdk
