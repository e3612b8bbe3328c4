/*
 * Checks when a MixingAudioDevice opens and closes its output, using a fake output in place of a
 * sound card. The device calls Open and Close from its own control thread, while the test thread
 * pulls samples through Play and waits for changes with WaitUntil. One mutex guards the counters
 * and the mix callback between the two threads. Time is measured in mixed frames, so the idle
 * period passes without waiting for it.
 */
#include "engine/Audio/MixingAudioDevice.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace
{
using Engine::Audio::ClipSamples;
using Engine::Audio::Mixer;
using Engine::Audio::MixingAudioDevice;
using Engine::Audio::NoVoice;

// An output the test drives: it records opens and closes, and the test mixes in its place.
class FakeOutput final : public Engine::Audio::IAudioOutput
{
  public:
    explicit FakeOutput(bool opens) : _opens(opens) {}
    ~FakeOutput() override
    {
        // Runs before the members are destroyed, so the hook can still read Closes.
        if (OnDestroyed)
            OnDestroyed();
    }

    bool Open(MixCallback mix) override
    {
        std::lock_guard lock(_mutex);
        // Counts attempts, including those that fail.
        ++Opens;
        if (_opens)
            _mix = std::move(mix);
        _changed.notify_all();
        return _opens;
    }
    void Close() override
    {
        std::lock_guard lock(_mutex);
        ++Closes;
        // Dropping the callback lets Play notice mixing after a close.
        _mix = nullptr;
        _changed.notify_all();
    }
    ClipSamples Decode(const std::filesystem::path&) override
    {
        // 441 mono samples are 441 frames, less than one buffer of 1024, so a single buffer plays
        // the clip to its end.
        return {std::vector<std::int16_t>(441, 100), 1};
    }

    // Waits for what the control thread does; fails after a generous bound instead of hanging.
    bool WaitUntil(const std::function<bool()>& done)
    {
        std::unique_lock lock(_mutex);
        // The condition runs with the mutex held, so it may read Opens and Closes but must not
        // call a method here that locks it again.
        return _changed.wait_for(lock, std::chrono::seconds(30), done);
    }
    // Mixes `frames` frames as the card's thread would, in buffers of 1024.
    void Play(std::size_t frames)
    {
        std::vector<std::int16_t> buffer(2048);
        // Works in whole buffers, so a count that is no multiple of 1024 is rounded up.
        for (std::size_t done = 0; done < frames; done += 1024)
        {
            std::lock_guard lock(_mutex);
            ASSERT_TRUE(_mix) << "mixing while the output is closed";
            _mix(buffer);
        }
    }

    int Opens = 0;
    int Closes = 0;
    std::function<void()> OnDestroyed;

  private:
    bool _opens;
    std::mutex _mutex;
    std::condition_variable _changed;
    MixCallback _mix;
};

TEST(MixingAudioDeviceThreads, TheOutputIsOpenOnlyWhileThereIsSomethingToHear)
{
    auto output = std::make_unique<FakeOutput>(true);
    FakeOutput& card = *output;
    int closesAtTheEnd = -1;
    {
        MixingAudioDevice device(std::move(output));
        const auto clip = device.LoadClip("tap.wav");
        EXPECT_EQ(card.Opens, 0) << "nothing opens before the first sound";

        const auto voice = device.Play(clip, 1.0f);
        ASSERT_TRUE(card.WaitUntil([&] { return card.Opens == 1; }));
        card.Play(1024);
        EXPECT_FALSE(device.IsPlaying(voice)) << "the 441 frames were heard";
        // The buffer in which the clip ended adds no silence. This stays at least 1024 frames
        // short of the idle time even after rounding up, and the 2048 frames below take it past
        // the limit.
        card.Play(static_cast<std::size_t>(MixingAudioDevice::IdleSeconds * Mixer::SampleRate) - 2048);
        EXPECT_EQ(card.Closes, 0) << "still within the idle time";
        card.Play(2048);
        ASSERT_TRUE(card.WaitUntil([&] { return card.Closes == 1; }));
        EXPECT_FALSE(device.IsOutputOpen());

        device.Play(clip, 1.0f);
        ASSERT_TRUE(card.WaitUntil([&] { return card.Opens == 2; })) << "the next sound opens it again";
        EXPECT_EQ(card.Closes, 1);
        // The fake is destroyed with the device, so the hook copies the count into a local that
        // outlives both.
        card.OnDestroyed = [&closes = card.Closes, &seen = closesAtTheEnd] { seen = closes; };
    }
    EXPECT_EQ(closesAtTheEnd, 2) << "the device closes it when it goes";
}

TEST(MixingAudioDeviceThreads, AnOutputThatDoesNotOpenIsNotTriedAgainAndItsVoicesEnd)
{
    auto output = std::make_unique<FakeOutput>(false);
    FakeOutput& card = *output;
    MixingAudioDevice device(std::move(output));
    const auto clip = device.LoadClip("tap.wav");
    const auto voice = device.Play(clip, 1.0f);
    ASSERT_TRUE(card.WaitUntil([&] { return card.Opens == 1; }));
    // Opens goes up inside Open, before the device has its result, so the failure needs a wait of
    // its own.
    ASSERT_TRUE(card.WaitUntil([&] { return device.IsOutputUnavailable(); }));
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.Play(clip, 1.0f), NoVoice);
    EXPECT_EQ(card.Opens, 1);
}
} // namespace
