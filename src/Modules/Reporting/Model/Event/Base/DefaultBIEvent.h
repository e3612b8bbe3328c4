// The provider of plain usage events: a new event of the given name with the base properties.
#pragma once

#include "Modules/Reporting/Model/Decorator/BaseInfoDecorator.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/Base/IEventProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string_view>

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class DefaultBIEvent : public IEventProvider
{
  public:
    using Dependencies = Di::Inject<Decorator::BaseInfoDecorator>;

    explicit DefaultBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo)
        : _baseInfo(std::move(baseInfo))
    {
    }

    virtual BIEvent Provide(std::string_view eventName)
    {
        BIEvent event{std::string(eventName)};
        event.Decorate(*_baseInfo);
        return event;
    }

  private:
    std::shared_ptr<Decorator::BaseInfoDecorator> _baseInfo;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
