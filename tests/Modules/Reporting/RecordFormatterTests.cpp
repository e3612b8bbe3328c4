/*
 * Checks the MessagePack form of event records byte by byte and reads the bytes back. Pack runs a
 * writer over a fresh buffer and returns the bytes, and Read unpacks such bytes and hands the
 * object to the record formatter. Together they cover absent values, string length classes,
 * records with too many or too few elements, and the container around a list of records.
 */
#include "Modules/Reporting/Model/Mp/GeneratedResolver.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Reporting
{
namespace
{
using Modules::Reporting::Model::Guid;
using Modules::Reporting::Model::Mp::MessagePackArrayContainer;
using Modules::Reporting::Model::Mp::MpExternalEventRequestData;
using Modules::Reporting::Model::Mp::MpExternalEventRequestDataFormatter;

std::vector<std::uint8_t> Pack(const std::function<void(ThirdParty::WebTools::Packer&)>& write)
{
    msgpack::sbuffer buffer;
    ThirdParty::WebTools::Packer packer(buffer);
    write(packer);
    // The bytes are copied out because the sbuffer frees its memory when the function returns.
    return std::vector<std::uint8_t>(buffer.data(), buffer.data() + buffer.size());
}

std::optional<MpExternalEventRequestData> Read(const std::vector<std::uint8_t>& bytes)
{
    // The handle owns the memory behind the unpacked object, so it has to stay alive until
    // Deserialize is done. Empty or cut-off input makes unpack throw.
    const auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return MpExternalEventRequestDataFormatter::Deserialize(handle.get());
}

TEST(RecordFormatterTest, ARecordIsFiveElementsWithNilForWhatIsAbsent)
{
    const MpExternalEventRequestData record{"tavik", std::nullopt, std::nullopt, "e", {{"k", std::nullopt}}};
    const auto bytes =
        Pack([&](auto& packer) { MpExternalEventRequestDataFormatter::Serialize(packer, &record); });
    // 95 opens an array of five and a5 a string of five bytes. The two c0 bytes are the absent
    // session and user ids, and 81 opens a map with one entry, whose own value is nil.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x95, 0xa5, 't', 'a', 'v', 'i', 'k', 0xc0, 0xc0, 0xa1, 'e',
                                                0x81, 0xa1, 'k', 0xc0}));
    EXPECT_EQ(Read(bytes), record);
    // A null pointer writes a single nil, the form Read takes for no record.
    EXPECT_EQ(Pack([](auto& packer) { MpExternalEventRequestDataFormatter::Serialize(packer, nullptr); }),
              (std::vector<std::uint8_t>{0xc0}));

    // MessagePack keeps strings of up to 31 bytes under a one-byte header, up to 255 under str 8
    // and longer ones under str 16. 36, 40 and 300 bytes cover the last two.
    const std::string longText(300, 'x');
    const MpExternalEventRequestData wide{"tavik", Guid::NewGuid(), std::string(40, 'u'), longText, {}};
    const auto wideBytes =
        Pack([&](auto& packer) { MpExternalEventRequestDataFormatter::Serialize(packer, &wide); });
    // Byte 0 is the array header and bytes 1 to 6 hold "tavik". The session id takes 2 + 36 bytes
    // from 7 to 44 and the user id 2 + 40 bytes from 45 to 86, so the name starts at 87.
    EXPECT_EQ(wideBytes[7], 0xd9) << "the session id as str 8";
    EXPECT_EQ(wideBytes[8], 36);
    EXPECT_EQ(wideBytes[45], 0xd9) << "a 40-byte user id as str 8";
    EXPECT_EQ(wideBytes[87], 0xda) << "a 300-byte name as str 16";
    EXPECT_EQ(Read(wideBytes), wide);
}

TEST(RecordFormatterTest, ReadingTakesNilAsNoRecordSkipsExtraElementsAndLeavesMissingOnesEmpty)
{
    EXPECT_EQ(Read({0xc0}), std::nullopt);
    const auto longer = Pack(
        [](auto& packer)
        {
            // The header must match the number of values packed after it: five known fields and
            // two integers the reader has to pass over.
            packer.pack_array(7);
            packer.pack(std::string("tavik"));
            packer.pack_nil();
            packer.pack(std::string("user"));
            packer.pack(std::string("e"));
            packer.pack_map(0);
            packer.pack(1);
            packer.pack(2);
        });
    const auto record = Read(longer);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->UserId, "user");
    EXPECT_EQ(record->EventName, "e");
    const auto shorter = Pack(
        [](auto& packer)
        {
            packer.pack_array(2);
            packer.pack(std::string("tavik"));
            packer.pack_nil();
        });
    // The missing name becomes an empty string and the missing data an empty map, not an error.
    EXPECT_EQ(Read(shorter), (MpExternalEventRequestData{"tavik", std::nullopt, std::nullopt, "", {}}));

    using Format = ThirdParty::WebTools::MessagePackFormat<MessagePackArrayContainer>;
    const MessagePackArrayContainer container{std::vector<MpExternalEventRequestData>{*record}};
    const auto bytes = Pack([&](auto& packer) { Format::Write(packer, container); });
    // Two array headers of one element follow each other: the container's single field, then the
    // list with its one record.
    EXPECT_EQ(bytes[0], 0x91);
    EXPECT_EQ(bytes[1], 0x91);
    const auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_EQ(Format::Read(handle.get()), container);
    // A default container has no list at all, which is written as nil; an empty list would be the
    // array header 90.
    EXPECT_EQ(Pack([](auto& packer) { Format::Write(packer, MessagePackArrayContainer{}); }),
              (std::vector<std::uint8_t>{0x91, 0xc0}));
}
} // namespace
} // namespace Vantrel::Tests::Reporting
