/*
 * Mixes notes, glides and filtered noise into one float buffer. Each Add method sums onto what is
 * already there, so sounds may overlap, and whatever runs past the buffer's end is dropped. Finish
 * rescales the whole mix, so it belongs after the last Add call. Noise draws advance the generator
 * passed in, so their order affects the result.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools::Sounds
{
namespace
{
constexpr double TwoPi = 2 * std::numbers::pi;

double Envelope(double t, double attack, double decay)
{
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
    return rise * fall;
}
} // namespace

float Noise::Next()
{
    // The state must never be zero, because these shifts would keep it there; the constructor
    // replaces a zero seed.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state / 4294967295.0 * 2.0 - 1.0);
}

float Noise::Uniform(float low, float high)
{
    return low + (high - low) * (Next() + 1.0f) / 2.0f;
}

SampleBuffer::SampleBuffer(double seconds, int sampleRate)
    : _rate(sampleRate), _samples(static_cast<std::size_t>(std::ceil(seconds * sampleRate)), 0.0f)
{
}

void SampleBuffer::AddNote(double start, double length, double frequency, float amplitude, double attack,
                           double decay, const std::vector<Partial>& partials, double vibratoDepth)
{
    // Start and length must not be negative, since they become unsigned sample indexes.
    const auto first = static_cast<std::size_t>(start * _rate);
    const auto count = static_cast<std::size_t>(length * _rate);
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i)
    {
        const double t = static_cast<double>(i) / _rate;
        // A gentle vibrato that sets in after the attack, as a held brass note does.
        const double wobble =
            vibratoDepth * std::min(1.0, t / 0.15) * std::sin(TwoPi * 5.5 * t) / (TwoPi * 5.5);
        double value = 0;
        for (const Partial& partial : partials)
        {
            // Wobble shifts time, not frequency. Its division by the angular rate makes
            // vibratoDepth a relative pitch swing: 0.01 at 440 Hz sways about 4.4 Hz either way.
            const double phase = TwoPi * frequency * partial.Ratio * (t + wobble);
            // A larger partial.Decay shortens the time constant: decay 0.6 with Decay 3 falls at
            // 0.2.
            value += partial.Amplitude * std::sin(phase) * Envelope(t, attack, decay / partial.Decay);
        }
        // A short release so a note cut at `length` does not click.
        const double tail = std::min(1.0, (length - t) / 0.01);
        _samples[first + i] += static_cast<float>(amplitude * value * tail);
    }
}

void SampleBuffer::AddGlide(double start, double length, double fromFrequency, double toFrequency,
                            float amplitude, double decay)
{
    const auto first = static_cast<std::size_t>(start * _rate);
    const auto count = static_cast<std::size_t>(length * _rate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i)
    {
        const double t = static_cast<double>(i) / _rate;
        // Equal times give equal pitch ratios: 200 to 800 Hz passes 400 Hz halfway. Neither
        // frequency may be zero.
        const double frequency = fromFrequency * std::pow(toFrequency / fromFrequency, t / length);
        // Phase is accumulated because the frequency changes with every sample; multiplying the
        // current frequency by t would bend the pitch wrongly.
        phase += TwoPi * frequency / _rate;
        const double tail = std::min(1.0, (length - t) / 0.005);
        _samples[first + i] +=
            static_cast<float>(amplitude * std::sin(phase) * Envelope(t, 0.001, decay) * tail);
    }
}

void SampleBuffer::AddNoiseBurst(Noise& noise, double start, double length, double low, double high,
                                 float amplitude, double attack, double decay)
{
    const auto first = static_cast<std::size_t>(start * _rate);
    const auto count = static_cast<std::size_t>(length * _rate);
    // One-pole filters: enough to turn hiss into the papery sound of a card.
    const double lowPass = 1.0 - std::exp(-TwoPi * high / _rate);
    const double highPass = std::exp(-TwoPi * low / _rate);
    double smoothed = 0;
    double previousIn = 0;
    double previousOut = 0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i)
    {
        const double t = static_cast<double>(i) / _rate;
        smoothed += lowPass * (noise.Next() - smoothed);
        // The high-pass follows changes in the smoothed signal and lets any constant level die
        // away.
        const double band = highPass * (previousOut + smoothed - previousIn);
        previousIn = smoothed;
        previousOut = band;
        const double tail = std::min(1.0, (length - t) / 0.003);
        _samples[first + i] += static_cast<float>(amplitude * band * Envelope(t, attack, decay) * tail);
    }
}

void SampleBuffer::Finish(float peak, double fade)
{
    float loudest = 0;
    for (float sample : _samples)
    {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent buffer gets gain 0 instead of a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0.0f;
    const auto fadeSamples = static_cast<std::size_t>(fade * _rate);
    for (std::size_t i = 0; i < _samples.size(); ++i)
    {
        const std::size_t fromEnd = _samples.size() - 1 - i;
        // The last sample has fromEnd 0 and so ends at exactly zero. A zero fade never reaches the
        // division.
        const float ramp = fromEnd < fadeSamples ? static_cast<float>(fromEnd) / fadeSamples : 1.0f;
        _samples[i] *= gain * ramp;
    }
}
} // namespace Tools::Sounds
