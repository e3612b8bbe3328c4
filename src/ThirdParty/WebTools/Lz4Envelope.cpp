/*
 * Converts between a plain MessagePack encoding and its LZ4 envelope. Wrap compresses straight
 * into the space behind the header and then fills the header in. Unwrap checks marker, lengths and
 * declared size before it allocates or decompresses, and throws on a mismatch.
 */
#include "ThirdParty/WebTools/Lz4Envelope.h"

#include <lz4.h>

namespace Vantrel::ThirdParty::WebTools
{
namespace
{
void PutBigEndian32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

std::uint32_t GetBigEndian32(const std::uint8_t* at)
{
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}
} // namespace

std::vector<std::uint8_t> Lz4Envelope::Wrap(std::vector<std::uint8_t> encoding)
{
    // A 63-byte encoding is returned unchanged; one of 64 bytes is compressed, even if that makes
    // it longer.
    if (encoding.size() < CompressionThreshold)
    {
        return encoding;
    }
    if (encoding.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE))
    {
        throw Lz4EnvelopeError("The encoding is too large for one LZ4 block");
    }
    const int sourceSize = static_cast<int>(encoding.size());
    // LZ4_compressBound gives the worst-case size, so incompressible input still fits; the resize
    // below trims the rest.
    std::vector<std::uint8_t> body(HeaderSize + static_cast<std::size_t>(LZ4_compressBound(sourceSize)));
    const int compressed = LZ4_compress_default(reinterpret_cast<const char*>(encoding.data()),
                                                reinterpret_cast<char*>(body.data() + HeaderSize), sourceSize,
                                                static_cast<int>(body.size() - HeaderSize));
    if (compressed <= 0)
    {
        throw Lz4EnvelopeError("LZ4 could not compress the encoding");
    }
    body.resize(HeaderSize + static_cast<std::size_t>(compressed));
    body[0] = 0xC9;
    // The 5 counts the 0xD2 marker and the four length bytes after it, which belong to the
    // extension's data. For a 100-byte encoding compressed to 40 bytes, the body is 51 bytes, this
    // field holds 45 and the field at body[7] holds 100.
    PutBigEndian32(&body[1], static_cast<std::uint32_t>(compressed + 5));
    body[5] = static_cast<std::uint8_t>(ExtensionType);
    body[6] = 0xD2;
    PutBigEndian32(&body[7], static_cast<std::uint32_t>(sourceSize));
    return body;
}

std::vector<std::uint8_t> Lz4Envelope::Unwrap(std::span<const std::uint8_t> body)
{
    // The size test comes first so that body[5] exists. An extension of another type counts as a
    // plain value and is returned as it is.
    const bool isEnvelope =
        body.size() >= 6 && body[0] == 0xC9 && body[5] == static_cast<std::uint8_t>(ExtensionType);
    if (!isEnvelope)
    {
        return std::vector<std::uint8_t>(body.begin(), body.end());
    }
    if (body.size() < HeaderSize || body[6] != 0xD2)
    {
        throw Lz4EnvelopeError("The LZ4 envelope is damaged");
    }
    const std::uint32_t extensionLength = GetBigEndian32(&body[1]);
    // Testing for less than 5 first keeps the unsigned subtraction from wrapping. In a 51-byte
    // body, 45 - 5 must equal 51 - 11; missing or trailing bytes fail here.
    if (extensionLength < 5 || extensionLength - 5 != body.size() - HeaderSize)
    {
        throw Lz4EnvelopeError("The LZ4 envelope's length does not match its body");
    }
    // A length with the top bit set turns negative in the cast and is refused. The check comes
    // before the allocation, so a false length cannot claim more than 16 MiB.
    const auto declared = static_cast<std::int32_t>(GetBigEndian32(&body[7]));
    if (declared < 0 || declared > MaxUncompressedBytes)
    {
        throw Lz4EnvelopeError("The LZ4 envelope declares an impossible length");
    }
    std::vector<std::uint8_t> encoding(static_cast<std::size_t>(declared));
    const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(body.data() + HeaderSize),
                                            reinterpret_cast<char*>(encoding.data()),
                                            static_cast<int>(body.size() - HeaderSize), declared);
    // LZ4_decompress_safe returns a negative number for malformed input and otherwise the bytes
    // written, so a block that yields less than declared is refused too.
    if (written != declared)
    {
        throw Lz4EnvelopeError("The LZ4 block is damaged");
    }
    return encoding;
}

} // namespace Vantrel::ThirdParty::WebTools
