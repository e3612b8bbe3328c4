#pragma once

// Encodes mono samples (-1..1) as a 16-bit PCM WAV file: the canonical 44-byte RIFF header, then the
// samples little-endian. Samples beyond -1..1 are clipped.

#include <cstdint>
#include <vector>

namespace Tools::Sounds
{
inline constexpr int SampleRate = 44100;

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate = SampleRate);
} // namespace Tools::Sounds
