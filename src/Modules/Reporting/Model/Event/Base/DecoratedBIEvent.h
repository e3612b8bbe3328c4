// The provider of events that carry one more group of shared properties: the base ones, then those of
// TDecorator.
#pragma once

#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

template <typename TDecorator> class DecoratedBIEvent : public DefaultBIEvent
{
  public:
    using Dependencies = Di::Inject<Decorator::BaseInfoDecorator, TDecorator>;

    DecoratedBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo,
                     std::shared_ptr<TDecorator> decorator)
        : DefaultBIEvent(std::move(baseInfo)), _decorator(std::move(decorator))
    {
    }

    BIEvent Provide(std::string_view eventName) override
    {
        BIEvent event = DefaultBIEvent::Provide(eventName);
        event.Decorate(*_decorator);
        return event;
    }

  private:
    std::shared_ptr<TDecorator> _decorator;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
