// The MessagePack forms of the reporting types: a record (MpExternalEventRequestDataFormatter), a record
// that may be absent, the batch (an array of records) and the wrapped batch. No other type of the reporting
// module has one.
#pragma once

#include "Modules/Reporting/Model/Mp/MessagePackArrayContainer.h"
#include "Modules/Reporting/Model/Mp/MpExternalEventRequestDataFormatter.h"
#include "ThirdParty/WebTools/MessagePackFormat.h"

namespace Vantrel::ThirdParty::WebTools
{

// A record that must be there. Write always gives the formatter a real address, while Read has to
// unwrap the optional that Deserialize returns.
template <> struct MessagePackFormat<Modules::Reporting::Model::Mp::MpExternalEventRequestData>
{
    using Record = Modules::Reporting::Model::Mp::MpExternalEventRequestData;
    using Formatter = Modules::Reporting::Model::Mp::MpExternalEventRequestDataFormatter;
    static constexpr bool IsDefined = true;
    static void Write(Packer& packer, const Record& record) { Formatter::Serialize(packer, &record); }
    // Nil has no record to give: a type error.
    static Record Read(const msgpack::object& object)
    {
        std::optional<Record> record = Formatter::Deserialize(object);
        if (!record)
        {
            throw msgpack::type_error();
        }
        // Without the move the record would be copied, since *record is not itself a local
        // variable.
        return std::move(*record);
    }
};

// The same formatter with absence allowed both ways: an empty optional is written through a null
// pointer, and an empty result is returned instead of raising an error.
template <> struct MessagePackFormat<std::optional<Modules::Reporting::Model::Mp::MpExternalEventRequestData>>
{
    using Record = Modules::Reporting::Model::Mp::MpExternalEventRequestData;
    using Formatter = Modules::Reporting::Model::Mp::MpExternalEventRequestDataFormatter;
    static constexpr bool IsDefined = true;
    static void Write(Packer& packer, const std::optional<Record>& record)
    {
        Formatter::Serialize(packer, record ? &*record : nullptr);
    }
    static std::optional<Record> Read(const msgpack::object& object)
    {
        return Formatter::Deserialize(object);
    }
};

// The batch sits inside an outer array of one element: two records give [[r1, r2]], an empty batch
// [[]] and an absent one [nil], so the written form tells empty from absent.
template <> struct MessagePackFormat<Modules::Reporting::Model::Mp::MessagePackArrayContainer>
{
    using Container = Modules::Reporting::Model::Mp::MessagePackArrayContainer;
    using Records = std::vector<Modules::Reporting::Model::Mp::MpExternalEventRequestData>;
    static constexpr bool IsDefined = true;
    static void Write(Packer& packer, const Container& container)
    {
        // The header promises one element, so both branches below must write exactly one value;
        // otherwise a reader would take whatever follows as the batch.
        packer.pack_array(1);
        if (container.Events)
        {
            MessagePackFormat<Records>::Write(packer, *container.Events);
        }
        else
        {
            packer.pack_nil();
        }
    }
    static Container Read(const msgpack::object& object)
    {
        // The type is tested before the size because via is a union, whose array member has
        // meaning only for an array. Elements after the first are accepted and ignored.
        if (object.type != msgpack::type::ARRAY || object.via.array.size < 1)
        {
            throw msgpack::type_error();
        }
        const msgpack::object& events = object.via.array.ptr[0];
        Container container;
        // Nil skips the assignment, leaving Events as the new container had it.
        if (events.type != msgpack::type::NIL)
        {
            container.Events = MessagePackFormat<Records>::Read(events);
        }
        return container;
    }
};

} // namespace Vantrel::ThirdParty::WebTools
