// The MessagePack form of an event record: an array of exactly five elements [AppId, SessionId, UserId,
// EventName, Data], nil for no record. Texts take the shortest str header (the session id is str 8 of its
// 36 characters); an absent session id or user id is nil; Data is a map in the event's order, each value a
// text or nil. Reading accepts an array of any length: elements 0 to 4 fill the fields, later ones are
// skipped, missing ones stay empty; nil reads as no record.
#pragma once

#include "Modules/Reporting/Model/Mp/MpExternalEventRequestData.h"
#include "ThirdParty/WebTools/MessagePackFormat.h"

#include <optional>

namespace Vantrel::Modules::Reporting::Model::Mp
{

class MpExternalEventRequestDataFormatter
{
  public:
    MpExternalEventRequestDataFormatter() = delete;

    static void Serialize(ThirdParty::WebTools::Packer& packer, const MpExternalEventRequestData* record);
    static std::optional<MpExternalEventRequestData> Deserialize(const msgpack::object& object);
};

} // namespace Vantrel::Modules::Reporting::Model::Mp
