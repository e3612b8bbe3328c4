/*
 * Builds the whole WAV file in memory, header first, then one 16-bit value per sample. The header
 * sizes come from the sample count, so nothing is patched afterwards.
 */
#include "tools/sounds/Wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Tools::Sounds
{
namespace
{
void PutText(std::vector<std::uint8_t>& out, std::string_view text)
{
    out.insert(out.end(), text.begin(), text.end());
}

// Shifting makes the byte order independent of the host: 0x1234 in two bytes gives 34, then 12.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}
} // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate)
{
    constexpr int Channels = 1;
    constexpr int BitsPerSample = 16;
    constexpr int BlockAlign = Channels * BitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BlockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44.
    PutLe(out, 36 + dataSize, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, Channels, 2);
    PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<std::uint32_t>(sampleRate * BlockAlign), 4);
    PutLe(out, BlockAlign, 2);
    PutLe(out, BitsPerSample, 2);
    PutText(out, "data");
    PutLe(out, dataSize, 4);
    for (float sample : samples)
    {
        // Scaling by 32767 keeps both ends symmetric: -1 becomes -32767, and 0.5 rounds to 16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    return out;
}
} // namespace Tools::Sounds
