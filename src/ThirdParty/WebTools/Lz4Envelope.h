// The compressed form of a MessagePack body. An encoding shorter than 64 bytes travels as it is; from 64
// bytes on it becomes a MessagePack ext 32 value of type 99: the 11 bytes 0xC9, the big-endian 32-bit
// length of (LZ4 block + 5), 0x63, 0xD2 and the big-endian 32-bit length of the encoding, then the LZ4 block
// (no frame) of the whole encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vantrel::ThirdParty::WebTools
{

class Lz4EnvelopeError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class Lz4Envelope
{
  public:
    static constexpr std::size_t CompressionThreshold = 64;
    static constexpr std::int8_t ExtensionType = 99;
    static constexpr std::size_t HeaderSize = 11;
    // The largest encoding an answer may declare.
    static constexpr std::int64_t MaxUncompressedBytes = 16 * 1024 * 1024;

    Lz4Envelope() = delete;

    static std::vector<std::uint8_t> Wrap(std::vector<std::uint8_t> encoding);
    // The MessagePack encoding inside a body: the decompressed block of an envelope, or the body itself
    // when it is a plain MessagePack value. Throws Lz4EnvelopeError for a damaged envelope or one that
    // declares a negative or too large length.
    static std::vector<std::uint8_t> Unwrap(std::span<const std::uint8_t> body);
};

} // namespace Vantrel::ThirdParty::WebTools
