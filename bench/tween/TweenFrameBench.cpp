// One frame of a full table of cards in flight: 300 tweens in 52 sequences advanced by the tween
// manager, next to the same interpolation written as a plain loop. Prints how many times slower
// the manager is and how many heap allocations a frame makes (the aim is none once running).

#include "bench/support/AllocationCounter.h"
#include "bench/support/RatioReporter.h"
#include "runtime/Tween/Tweens.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace
{
constexpr int SequenceCount = 52;
// Not computed from TweensOf: it sets the manager's capacity and the reported counter, so change
// it together with SequenceCount and TweensOf.
constexpr int TweenCount = 300;
constexpr float FrameDelta = 1.0f / 60.0f;

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

struct Card
{
    Vec3 position;
    Vec3 face;
    Vec3 tilt;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Vec3 inner;
    Vec3 shadow;
    int order = 0;
};

// Tweens per card: 40 cards get six, 12 get five, 300 in all.
int TweensOf(int card)
{
    return card < 40 ? 6 : 5;
}

// Card 9 in slot 2 goes to x = 2 + 2 = 4, y = 1 - 2 = -1 and z = 0.2.
Vec3 Target(int card, int slot)
{
    return {static_cast<float>(card % 7) + slot, static_cast<float>(card / 7) - slot, 0.1f * slot};
}

// From 0.3 s in slot 0 to 0.55 s in slot 5, so a card with six tweens takes 0.55 s a pass and one
// with five 0.5 s.
float Duration(int slot)
{
    return 0.3f + 0.05f * static_cast<float>(slot);
}

// The slot must be 0 to 5 and is not checked. The pointer leads into the card itself, so it holds
// only while the card is not moved.
Vec3* Slot(Card& card, int slot)
{
    Vec3* slots[] = {&card.position, &card.face, &card.tilt, &card.scale, &card.inner, &card.shadow};
    return slots[slot];
}

// The callbacks keep references and pointers into cards, so the vector must already have
// SequenceCount elements and must not be resized while the manager updates.
void BuildTable(Tween::TweenManager& manager, std::vector<Card>& cards)
{
    for (int c = 0; c < SequenceCount; ++c)
    {
        Card& card = cards[static_cast<std::size_t>(c)];
        auto sequence = manager.CreateSequence();
        sequence.AppendCallback([&card] { card.order = 100; });
        for (int slot = 0; slot < TweensOf(c); ++slot)
        {
            Vec3* value = Slot(card, slot);
            sequence.Join(Tween::To<Vec3>(
                manager, [value] { return *value; }, [value](const Vec3& v) { *value = v; }, Target(c, slot),
                Duration(slot)));
        }
        // Endless loops keep all the tweens running however many iterations the benchmark chooses.
        sequence.AppendCallback([&card] { card.order = 1; }).SetLoops(Tween::InfiniteLoops);
    }
}

void TweenManagerFrame(benchmark::State& state)
{
    Tween::TweenManager manager;
    manager.SetCapacity(TweenCount, TweenCount);
    std::vector<Card> cards(SequenceCount);
    BuildTable(manager, cards);
    manager.Update(FrameDelta); // every tween starts (captures its start) in the first frame
    // Read after the build and the first update, so only steady frames are counted.
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        manager.Update(FrameDelta);
        benchmark::DoNotOptimize(cards.data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = TweenCount;
}
BENCHMARK(TweenManagerFrame);

// The same work by hand: restart-looping sequences of eased moves with their two callbacks.
struct PlainTween
{
    Vec3* value;
    Vec3 from;
    Vec3 to;
    float duration;
};

// One card's tweens are a run of the flat tween list: card 0 has first 0 and count 6, card 1
// starts at 6, card 40 at 240 with count 5.
struct PlainSequence
{
    Card* card;
    std::size_t first;
    std::size_t count;
    float duration;
    float elapsed;
};

void PlainLoopFrame(benchmark::State& state)
{
    std::vector<Card> cards(SequenceCount);
    std::vector<PlainTween> tweens;
    std::vector<PlainSequence> sequences;
    for (int c = 0; c < SequenceCount; ++c)
    {
        Card& card = cards[static_cast<std::size_t>(c)];
        PlainSequence sequence{&card, tweens.size(), 0, 0.0f, 0.0f};
        for (int slot = 0; slot < TweensOf(c); ++slot)
        {
            // The start value is copied once here, so each pass begins from the same place.
            tweens.push_back({Slot(card, slot), *Slot(card, slot), Target(c, slot), Duration(slot)});
            // The tweens run side by side, so the longest one sets the length of the pass.
            sequence.duration = std::max(sequence.duration, Duration(slot));
        }
        sequence.count = tweens.size() - sequence.first;
        sequences.push_back(sequence);
    }
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        for (auto& sequence : sequences)
        {
            // The exact comparison works because elapsed is set to 0 at the build and at each
            // restart, and only grows in between.
            if (sequence.elapsed == 0.0f)
            {
                sequence.card->order = 100;
            }
            sequence.elapsed += FrameDelta;
            const bool ended = sequence.elapsed >= sequence.duration;
            // Holding the time at the duration makes the last frame land on the targets instead of
            // past them.
            const float at = ended ? sequence.duration : sequence.elapsed;
            for (std::size_t i = sequence.first; i < sequence.first + sequence.count; ++i)
            {
                const PlainTween& tween = tweens[i];
                // Shorter tweens wait at their end: at 0.4 s the 0.3 s tween would get 1.33 and is
                // held at 1.
                const float k = Tween::Evaluate(Tween::Ease::OutQuad, std::min(1.0f, at / tween.duration));
                *tween.value = tween.from + (tween.to - tween.from) * k;
            }
            if (ended)
            {
                sequence.card->order = 1;
                // The time beyond the end is dropped, not carried over, so the next frame sees a
                // fresh start and sets the order to 100 again.
                sequence.elapsed = 0.0f;
                for (std::size_t i = sequence.first; i < sequence.first + sequence.count; ++i)
                {
                    *tweens[i].value = tweens[i].from;
                }
            }
        }
        benchmark::DoNotOptimize(cards.data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = TweenCount;
}
BENCHMARK(PlainLoopFrame);

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so whatever remains is reported as unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    // The names must match the registered functions. If a filter leaves one of them out, its time
    // is 0 and no ratio is printed.
    RatioReporter reporter("TweenManagerFrame", "PlainLoopFrame", "tween manager / plain loop per frame");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
