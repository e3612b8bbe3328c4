// The provider of events about the running match: base and match properties.
#pragma once

#include "Modules/Reporting/Model/Decorator/MatchInfoDecorator.h"
#include "Modules/Reporting/Model/Event/Base/DecoratedBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class MatchBIEvent : public DecoratedBIEvent<Decorator::MatchInfoDecorator>
{
  public:
    using DecoratedBIEvent::DecoratedBIEvent;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
