// The wire record of one usage event: the application, the session, the user, the event's name and its
// properties in the order they were added. As JSON (the JSON proxy) it is an object with the members AppId,
// SessionId (the hyphenated lowercase GUID, or null), UserId, EventName and Data in this order; its
// MessagePack form is in GeneratedResolver.h.
#pragma once

#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Guid.h"
#include "Tools/WebTools/WireJson.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Modules::Reporting::Model::Mp
{

struct MpExternalEventRequestData
{
    std::string AppId;
    std::optional<Guid> SessionId;
    std::optional<std::string> UserId;
    std::string EventName;
    std::vector<Event::Base::BIEvent::Entry> Data;

    friend bool operator==(const MpExternalEventRequestData&, const MpExternalEventRequestData&) = default;
};

void to_json(Tools::WebTools::WireJson& json, const MpExternalEventRequestData& record);

} // namespace Vantrel::Modules::Reporting::Model::Mp
