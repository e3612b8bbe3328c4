// "error": an error line of the engine's log, with the device properties and "error_message".
#pragma once

#include "Modules/Reporting/Model/Event/Base/DeviceBIEvent.h"

#include <string>

namespace Vantrel::Modules::Reporting::Model::Event
{

class ErrorBIEvent final : public Base::DeviceBIEvent
{
  public:
    using DeviceBIEvent::DeviceBIEvent;

    Base::BIEvent Provide(std::string message);
};

} // namespace Vantrel::Modules::Reporting::Model::Event
