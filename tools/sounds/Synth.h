#pragma once

// Small building blocks for synthesising the game's sounds: a buffer of mono samples with tones,
// noise bursts and envelopes added into it at given times. Everything is deterministic: noise comes
// from a seeded generator, so the same call gives the same samples.

#include <cstdint>
#include <vector>

namespace Tools::Sounds
{
// A seeded xorshift generator: the same seed, the same noise on every machine.
class Noise
{
  public:
    explicit Noise(std::uint32_t seed) : _state(seed == 0 ? 0x9E3779B9u : seed) {}
    float Next(); // uniform in -1..1
    float Uniform(float low, float high);

  private:
    std::uint32_t _state;
};

struct Partial
{
    float Ratio = 1;     // frequency as a multiple of the fundamental
    float Amplitude = 1; // relative loudness
    float Decay = 1;     // how much faster than the fundamental it dies away
};

class SampleBuffer
{
  public:
    SampleBuffer(double seconds, int sampleRate);

    int Rate() const { return _rate; }
    std::vector<float>& Samples() { return _samples; }
    const std::vector<float>& Samples() const { return _samples; }

    // A pitched note from `start` seconds: the partials over `frequency`, a linear attack of `attack`
    // seconds, then an exponential fall with time constant `decay`; it ends at `start + length`.
    void AddNote(double start, double length, double frequency, float amplitude, double attack, double decay,
                 const std::vector<Partial>& partials, double vibratoDepth = 0);
    // A sine whose pitch glides exponentially from `fromFrequency` to `toFrequency`.
    void AddGlide(double start, double length, double fromFrequency, double toFrequency, float amplitude,
                  double decay);
    // Band-limited noise: white noise through a low-pass at `high` Hz and a high-pass at `low` Hz.
    void AddNoiseBurst(Noise& noise, double start, double length, double low, double high, float amplitude,
                       double attack, double decay);

    // Scales so the loudest sample is `peak`, then fades the last `fade` seconds to silence.
    void Finish(float peak, double fade = 0.004);

  private:
    int _rate;
    std::vector<float> _samples;
};
} // namespace Tools::Sounds
