/*
 * Converts one event record to JSON, and to and from MessagePack. Both writers emit the five
 * fields in the same order and Deserialize reads them back by position, so a change of order in
 * Serialize must be matched there. An absent text travels as null or nil, while an event without
 * properties still gets an empty object or map.
 */
#include "Modules/Reporting/Model/Mp/MpExternalEventRequestData.h"

#include "Modules/Reporting/Model/Mp/MpExternalEventRequestDataFormatter.h"

namespace Vantrel::Modules::Reporting::Model::Mp
{
using Tools::WebTools::WireJson;

namespace
{
WireJson TextOrNull(const std::optional<std::string>& text)
{
    return text ? WireJson(*text) : WireJson(nullptr);
}

// Keeps nil apart from text: nil gives nullopt, so an empty string stays a present value. A type
// that holds no text, such as an integer, makes as() throw msgpack::type_error.
std::optional<std::string> ReadText(const msgpack::object& object)
{
    if (object.type == msgpack::type::NIL)
    {
        return std::nullopt;
    }
    return object.as<std::string>();
}
} // namespace

void to_json(WireJson& json, const MpExternalEventRequestData& record)
{
    // Made an object up front so that an event without properties gives {} and not null.
    WireJson data = WireJson::object();
    for (const auto& [key, value] : record.Data)
    {
        data[key] = TextOrNull(value);
    }
    json = WireJson::object();
    json["AppId"] = record.AppId;
    json["SessionId"] = record.SessionId ? WireJson(record.SessionId->ToString()) : WireJson(nullptr);
    json["UserId"] = TextOrNull(record.UserId);
    json["EventName"] = record.EventName;
    json["Data"] = std::move(data);
}

void MpExternalEventRequestDataFormatter::Serialize(ThirdParty::WebTools::Packer& packer,
                                                    const MpExternalEventRequestData* record)
{
    using ThirdParty::WebTools::WriteOptionalText;
    using ThirdParty::WebTools::WriteText;
    if (record == nullptr)
    {
        packer.pack_nil();
        return;
    }
    // The header promises five elements, so every branch below must write exactly one value, nil
    // included; otherwise the reader would take the bytes that follow as part of this array.
    packer.pack_array(5);
    WriteText(packer, std::string_view(record->AppId));
    if (record->SessionId)
    {
        WriteText(packer, std::string_view(record->SessionId->ToString()));
    }
    else
    {
        packer.pack_nil();
    }
    WriteOptionalText(packer, record->UserId);
    WriteText(packer, std::string_view(record->EventName));
    // The map header counts pairs: two properties give a size of 2 followed by four values.
    packer.pack_map(static_cast<std::uint32_t>(record->Data.size()));
    for (const auto& [key, value] : record->Data)
    {
        WriteText(packer, std::string_view(key));
        WriteOptionalText(packer, value);
    }
}

std::optional<MpExternalEventRequestData> MpExternalEventRequestDataFormatter::Deserialize(
    const msgpack::object& object)
{
    if (object.type == msgpack::type::NIL)
    {
        return std::nullopt;
    }
    if (object.type != msgpack::type::ARRAY)
    {
        throw msgpack::type_error();
    }
    MpExternalEventRequestData record;
    const std::uint32_t count = object.via.array.size;
    const msgpack::object* items = object.via.array.ptr;
    // Each field is guarded by its own index, so a short array still reads: with a count of 2,
    // AppId and SessionId are filled and the rest keep their defaults.
    if (count > 0)
    {
        record.AppId = ReadText(items[0]).value_or("");
    }
    if (count > 1)
    {
        if (const std::optional<std::string> session = ReadText(items[1]))
        {
            // Nil is accepted as no session, but a text that does not parse as a GUID rejects the
            // whole record.
            record.SessionId = Guid::Parse(*session);
            if (!record.SessionId)
            {
                throw msgpack::type_error();
            }
        }
    }
    if (count > 2)
    {
        record.UserId = ReadText(items[2]);
    }
    if (count > 3)
    {
        record.EventName = ReadText(items[3]).value_or("");
    }
    if (count > 4 && items[4].type != msgpack::type::NIL)
    {
        if (items[4].type != msgpack::type::MAP)
        {
            throw msgpack::type_error();
        }
        const msgpack::object_map& map = items[4].via.map;
        for (std::uint32_t i = 0; i < map.size; ++i)
        {
            // Pairs are appended in wire order and repeated keys are kept; a key must be text, a
            // value may be nil.
            record.Data.emplace_back(map.ptr[i].key.as<std::string>(), ReadText(map.ptr[i].val));
        }
    }
    return record;
}

} // namespace Vantrel::Modules::Reporting::Model::Mp
