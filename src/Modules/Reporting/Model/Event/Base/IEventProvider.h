// The providers of usage events: what BIEvent::Create<T>() and IBIEventFactory::Create<T>() hand out.
#pragma once

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class IEventProvider
{
  public:
    virtual ~IEventProvider() = default;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
