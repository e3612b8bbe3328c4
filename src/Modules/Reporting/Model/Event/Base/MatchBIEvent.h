// The provider of events about the running match: base and match properties.
#pragma once

#include "Modules/Reporting/Model/Decorator/MatchInfoDecorator.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class MatchBIEvent : public DefaultBIEvent
{
  public:
    using Dependencies = Di::Inject<Decorator::BaseInfoDecorator, Decorator::MatchInfoDecorator>;

    MatchBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo,
                 std::shared_ptr<Decorator::MatchInfoDecorator> matchInfo)
        : DefaultBIEvent(std::move(baseInfo)), _matchInfo(std::move(matchInfo))
    {
    }

    BIEvent Provide(std::string_view eventName) override
    {
        BIEvent event = DefaultBIEvent::Provide(eventName);
        event.Decorate(*_matchInfo);
        return event;
    }

  private:
    std::shared_ptr<Decorator::MatchInfoDecorator> _matchInfo;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
