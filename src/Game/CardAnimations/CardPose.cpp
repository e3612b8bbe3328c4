/*
 * Turns one linear progress value into writes on a card's two transforms. Add collects channels,
 * Build copies them into a PoseCore, and each Apply walks them in the order they were added: a
 * channel reads its start on arrival, writes eased values, then writes its end once and retires.
 * Channels on the same property chain through the transform, the later one starting from what the
 * earlier one left, so they must be added in flight order.
 */
#include "Game/CardAnimations/CardPose.h"

#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "runtime/Tween/Ease.h"
#include "runtime/Tween/ITweenCore.h"
#include "runtime/Tween/TweenManager.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Game::CardAnimations
{
namespace
{
using Engine::Math::Vector3;

class PoseCore final : public Tween::ITweenCore
{
  public:
    PoseCore(Engine::Scene::Transform& root, Engine::Scene::Transform& inner,
             const std::array<CardPose::Channel, CardPose::MaxChannels>& channels, std::size_t count)
        : _root(&root), _inner(&inner), _count(count)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            const CardPose::Channel& channel = channels[i];
            Running& running = _running[i];
            running.Target = channel.Target;
            running.Shortest = channel.Rotation == CardPose::Turn::Shortest;
            running.From = channel.From;
            // A Length of 0.5 gives 2, so at k = 0.75 a channel with From = 0.5 is at local 0.5.
            // Zero marks a channel without length, which Apply puts on its end as soon as k
            // reaches From.
            running.PerUnit = channel.Length > 0.0f ? 1.0f / channel.Length : 0.0f;
            running.Change = channel.End;
        }
    }

    // Channels read their start when the flight reaches them.
    void Capture() override {}

    void Apply(float k, int /*cycle*/) override
    {
        if (k <= 0.0f)
        {
            Rewind();
            return;
        }
        // Channels over the same part of the flight share their eased progress.
        float lastLocal = -1.0f;
        float eased = 0.0f;
        for (std::size_t i = 0; i < _count; ++i)
        {
            Running& channel = _running[i];
            if (channel.Done || k < channel.From)
            {
                continue;
            }
            if (!channel.Captured)
            {
                Start(channel);
            }
            const float local = channel.PerUnit > 0.0f ? (k - channel.From) * channel.PerUnit : 1.0f;
            // A frame may jump over the seam between two channels. With two halves on the scale
            // and k going from 0.45 to 0.6, the first is at local 1.2, writes its exact end and
            // retires, and the second then reads that end as its start in the same pass.
            if (local >= 1.0f)
            {
                Write(channel.Target, channel.Start + channel.Change);
                channel.Done = true;
            }
            else if (!channel.Still)
            {
                // local is not negative here, so the initial -1 forces the first evaluation.
                if (local != lastLocal)
                {
                    lastLocal = local;
                    eased = Tween::Evaluate(Tween::DefaultEase, local);
                }
                Write(channel.Target, channel.Start + channel.Change * eased);
            }
        }
    }

    void Shift(int /*cycles*/) override {}

  private:
    // Before its start is read, Change holds the channel's end.
    struct Running
    {
        CardPose::Property Target = CardPose::Property::RootPosition;
        bool Shortest = false;
        bool Captured = false;
        bool Done = false;
        // A channel that starts on its end writes nothing until it ends there.
        bool Still = false;
        float From = 0.0f;
        float PerUnit = 1.0f;
        Vector3 Start{};
        Vector3 Change{};
    };

    // Replaces the end in Change by the distance to it, so it may run only once per channel.
    // Captured stays set through Rewind, and a restarted flight reuses the first start.
    void Start(Running& channel) const
    {
        const Vector3 start = Read(channel.Target);
        const Vector3 end = channel.Change;
        channel.Start = start;
        channel.Change = (channel.Shortest ? Shortest(start, end) : end) - start;
        channel.Still = channel.Change == Vector3{};
        channel.Captured = true;
    }

    // Back to the start (a looping sequence): the latest channels first, so the earliest start of a
    // value wins.
    void Rewind()
    {
        // A scale that went from 1 to 1.2 and back has the starts 1 and 1.2; writing 1.2 first and
        // 1 last leaves 1.
        for (std::size_t i = _count; i-- > 0;)
        {
            Running& channel = _running[i];
            if (channel.Captured)
            {
                Write(channel.Target, channel.Start);
                channel.Done = false;
            }
        }
    }

    static Vector3 Shortest(Vector3 start, Vector3 end) noexcept
    {
        using Engine::Tween::DeltaAngle;
        // From 350 to 0 the plain difference is -350 but the shorter way is +10, so the returned
        // end is 360, the same rotation as 0.
        return {start.x + DeltaAngle(start.x, end.x), start.y + DeltaAngle(start.y, end.y),
                start.z + DeltaAngle(start.z, end.z)};
    }

    Vector3 Read(CardPose::Property property) const
    {
        switch (property)
        {
        case CardPose::Property::RootPosition:
            return _root->LocalPosition();
        case CardPose::Property::InnerPosition:
            return _inner->LocalPosition();
        case CardPose::Property::InnerRotation:
            return _inner->LocalEulerAngles();
        case CardPose::Property::RootRotation:
            return _root->LocalEulerAngles();
        case CardPose::Property::RootScale:
            return _root->LocalScale();
        }
        return {};
    }

    void Write(CardPose::Property property, Vector3 value) const
    {
        switch (property)
        {
        case CardPose::Property::RootPosition:
            // z is read afresh on each write, so a z set by other code during the flight stays.
            _root->SetLocalPosition({value.x, value.y, _root->LocalPosition().z});
            return;
        case CardPose::Property::InnerPosition:
            _inner->SetLocalPosition({value.x, value.y, _inner->LocalPosition().z});
            return;
        case CardPose::Property::InnerRotation:
            _inner->SetLocalEulerAngles(value);
            return;
        case CardPose::Property::RootRotation:
            _root->SetLocalEulerAngles(value);
            return;
        case CardPose::Property::RootScale:
            _root->SetLocalScale(value);
            return;
        }
    }

    Engine::Scene::Transform* _root;
    Engine::Scene::Transform* _inner;
    std::size_t _count;
    std::array<Running, CardPose::MaxChannels> _running{};
};
} // namespace

void CardPose::Add(const Channel& channel)
{
    if (_count == MaxChannels)
    {
        throw std::length_error("A card's flight has at most eight channels");
    }
    _channels[_count++] = channel;
}

Tween::Tweener CardPose::Build(Tween::TweenManager& tweens, float duration) const
{
    // The tween stays linear because each channel eases its own local progress; another ease here
    // would bend that progress twice and shift the moments at which channels begin.
    return tweens.CreateTweener(std::make_unique<PoseCore>(*_root, *_inner, _channels, _count), duration)
        .SetEase(Tween::Ease::Linear)
        .SetTarget(_root);
}
} // namespace Vantrel::Game::CardAnimations
