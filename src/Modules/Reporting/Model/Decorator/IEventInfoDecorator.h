// Adds a group of shared properties to a usage event (only the keys it does not hold yet) and returns the
// same event.
#pragma once

#include "Modules/Reporting/Model/Event/Base/BIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Decorator
{

class IEventInfoDecorator
{
  public:
    virtual ~IEventInfoDecorator() = default;
    virtual Event::Base::BIEvent& Decorate(Event::Base::BIEvent& data) const = 0;
};

} // namespace Vantrel::Modules::Reporting::Model::Decorator
