/*
 * Synthesizes short sound effects by laying notes, glides and noise bursts over each other in a
 * sample buffer. Synthesize picks the builder function by id, and each builder makes its own
 * buffer and noise source, adds its layers at fixed or slightly varied times, calls Finish and
 * only then takes the samples. The builders share nothing but the constant partial tables, so the
 * order in which sounds are made does not matter. The ids in SoundSpecs and the comparisons in
 * Synthesize must be kept in step by hand.
 */
#include "tools/sounds/SoundBank.h"

#include "tools/sounds/Synth.h"
#include "tools/sounds/Wav.h"

#include <array>
#include <cmath>
#include <string>

namespace Tools::Sounds
{
namespace
{
// A struck bell: inharmonic upper partials that die away faster than the fundamental.
const std::vector<Partial> Bell{{1, 1, 1}, {2, 0.45f, 1.6f}, {3, 0.22f, 2.4f}, {4.2f, 0.12f, 3.5f}};
// Brass-like: every harmonic, falling off with its number.
const std::vector<Partial> Brass{{1, 1, 1},        {2, 0.55f, 1.1f}, {3, 0.38f, 1.2f},
                                 {4, 0.22f, 1.4f}, {5, 0.14f, 1.6f}, {6, 0.08f, 1.8f}};
const std::vector<Partial> Sine{{1, 1, 1}};
// Odd harmonics only (1, 3 and 5); WrongMove uses it for both of its tones.
const std::vector<Partial> Hollow{{1, 1, 1}, {3, 0.33f, 1.2f}, {5, 0.12f, 1.5f}};

// Equal temperament: twelve semitones double the frequency, so 12 gives 880 and 3 gives about
// 523.25, the C above. Negative numbers go down. The divisor must stay 12.0, since whole-number
// division would turn 3 / 12 into 0.
double NoteFrequency(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::vector<float> ButtonTap()
{
    SampleBuffer buffer(0.05, SampleRate);
    Noise noise(11);
    buffer.AddGlide(0, 0.045, 1500, 850, 0.8f, 0.010);
    buffer.AddNoiseBurst(noise, 0, 0.006, 2500, 9000, 0.5f, 0.0005, 0.002);
    buffer.Finish(0.7f);
    return buffer.Samples();
}

std::vector<float> FlipCard()
{
    SampleBuffer buffer(0.12, SampleRate);
    Noise noise(23);
    // The card's edge brushing the table, then the snap as it lands.
    buffer.AddNoiseBurst(noise, 0, 0.07, 900, 5000, 0.7f, 0.012, 0.020);
    // The snap is this burst and the glide below, both starting at 0.055, while the brushing noise
    // is still fading; move the two together.
    buffer.AddNoiseBurst(noise, 0.055, 0.06, 300, 3000, 1.0f, 0.001, 0.010);
    buffer.AddGlide(0.055, 0.03, 420, 260, 0.25f, 0.008);
    buffer.Finish(0.75f);
    return buffer.Samples();
}

std::vector<float> DealCards()
{
    SampleBuffer buffer(0.5, SampleRate);
    // Timing and loudness are drawn from the same source that feeds the bursts, so adding,
    // dropping or reordering a draw can change everything after it.
    Noise noise(37);
    for (int card = 0; card < 5; ++card)
    {
        // The variation is added to a fixed grid and does not pile up. The last card starts at
        // 0.35 at the latest and its second burst at 0.385, well inside the 0.5 buffer.
        const double start = card * 0.085 + noise.Uniform(0, 0.01);
        buffer.AddNoiseBurst(noise, start, 0.05, 700, 4500, noise.Uniform(0.6f, 0.9f), 0.006, 0.012);
        buffer.AddNoiseBurst(noise, start + 0.035, 0.04, 250, 2500, 0.8f, 0.001, 0.008);
    }
    buffer.Finish(0.75f);
    return buffer.Samples();
}

std::vector<float> ShuffleCards()
{
    SampleBuffer buffer(0.95, SampleRate);
    Noise noise(41);
    // A riffle: ever closer clicks of cards leaving the thumbs, then the deck pushed together.
    double t = 0.02;
    while (t < 0.7)
    {
        // The gap shrinks evenly with t: about 0.0216 at the start, 0.015 at 0.35 and close to
        // 0.008 at the end. It stays positive, so the loop finishes. Here the variation does add
        // up, because it goes into t itself.
        const double gap = 0.022 - 0.014 * (t / 0.7);
        buffer.AddNoiseBurst(noise, t, 0.012, 1200, 7000, noise.Uniform(0.35f, 0.6f), 0.0005, 0.003);
        t += gap + noise.Uniform(0, 0.004);
    }
    // Starts at a fixed 0.72, after the last click, which begins before 0.7.
    buffer.AddNoiseBurst(noise, 0.72, 0.2, 200, 2000, 0.9f, 0.01, 0.05);
    buffer.Finish(0.7f);
    return buffer.Samples();
}

// step must be 1 to 5, which Synthesize checks before calling; it indexes the table unchecked.
// Step 3 picks 19 semitones, the E6 at about 1318.5.
std::vector<float> MoveToFoundation(int step)
{
    // A rising pentatonic run, one note higher for each card in a streak: C6 D6 E6 G6 A6.
    static constexpr std::array<int, 5> FromA4{15, 17, 19, 22, 24};
    SampleBuffer buffer(0.5, SampleRate);
    buffer.AddNote(0, 0.5, NoteFrequency(FromA4[static_cast<std::size_t>(step - 1)]), 0.8f, 0.002, 0.12,
                   Bell);
    buffer.Finish(0.6f, 0.02);
    return buffer.Samples();
}

std::vector<float> WrongMove()
{
    SampleBuffer buffer(0.3, SampleRate);
    buffer.AddNote(0, 0.12, 233.1, 0.8f, 0.004, 0.06, Hollow);
    // The lower tone enters at 0.11, just before the first one ends at 0.12, so there is no gap
    // between them.
    buffer.AddNote(0.11, 0.18, 185.0, 0.8f, 0.004, 0.07, Hollow);
    buffer.Finish(0.7f);
    return buffer.Samples();
}

std::vector<float> Hint()
{
    SampleBuffer buffer(0.45, SampleRate);
    buffer.AddNote(0, 0.3, NoteFrequency(19), 0.6f, 0.01, 0.09, Bell);   // E6
    buffer.AddNote(0.1, 0.35, NoteFrequency(26), 0.5f, 0.01, 0.1, Bell); // B6
    buffer.Finish(0.55f, 0.02);
    return buffer.Samples();
}

std::vector<float> WinGame()
{
    SampleBuffer buffer(1.9, SampleRate);
    // C5 E5 G5 rising, then a held C major chord crowned by C6.
    static constexpr std::array<int, 3> Run{3, 7, 10};
    for (std::size_t i = 0; i < Run.size(); ++i)
    {
        // The notes start at 0, 0.13 and 0.26, and each lasts 0.16, so it runs slightly into the
        // next. The chord at 0.39 falls on the following beat of the same spacing.
        buffer.AddNote(0.13 * i, 0.16, NoteFrequency(Run[i]), 0.55f, 0.01, 0.2, Brass, 0.0);
    }
    for (int semitones : {3, 7, 10, 15})
    {
        buffer.AddNote(0.39, 1.5, NoteFrequency(semitones), 0.4f, 0.02, 0.6, Brass, 0.004);
    }
    buffer.AddNote(0.39, 1.2, NoteFrequency(27), 0.12f, 0.005, 0.3, Bell); // a sparkle on top
    buffer.Finish(0.8f, 0.05);
    return buffer.Samples();
}
} // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. An id added here needs a branch in Synthesize too, or writing the resources stops with
// std::invalid_argument.
const std::vector<SoundSpec>& SoundSpecs()
{
    static const std::vector<SoundSpec> specs{
        {"ui_button_tap", UiChannel, 0.7f},
        {"game_hint", GameChannel, 0.8f},
        {"game_flip_card", GameChannel, 0.8f},
        {"game_deal_cards", GameChannel, 0.8f},
        {"game_shuffle_cards", GameChannel, 0.8f},
        {"game_move_to_foundation_1", GameChannel, 0.75f},
        {"game_move_to_foundation_2", GameChannel, 0.75f},
        {"game_move_to_foundation_3", GameChannel, 0.75f},
        {"game_move_to_foundation_4", GameChannel, 0.75f},
        {"game_move_to_foundation_5", GameChannel, 0.75f},
        {"game_wrong_move", GameChannel, 0.8f},
        {"win_game", GameChannel, 0.9f},
    };
    return specs;
}

std::vector<float> Synthesize(std::string_view id)
{
    if (id == "ui_button_tap")
        return ButtonTap();
    if (id == "game_hint")
        return Hint();
    if (id == "game_flip_card")
        return FlipCard();
    if (id == "game_deal_cards")
        return DealCards();
    if (id == "game_shuffle_cards")
        return ShuffleCards();
    constexpr std::string_view FoundationPrefix = "game_move_to_foundation_";
    // The length test allows exactly one character after the prefix, so an ending of 12 is refused
    // rather than read as 2. A last character outside 1 to 5 falls through to the throw at the
    // end.
    if (id.starts_with(FoundationPrefix) && id.size() == FoundationPrefix.size() + 1)
    {
        const int step = id.back() - '0';
        if (step >= 1 && step <= 5)
            return MoveToFoundation(step);
    }
    if (id == "game_wrong_move")
        return WrongMove();
    if (id == "win_game")
        return WinGame();
    throw std::invalid_argument("no sound with id " + std::string(id));
}
} // namespace Tools::Sounds
