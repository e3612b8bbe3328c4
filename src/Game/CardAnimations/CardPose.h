#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "runtime/Tween/Tweener.h"

#include <array>
#include <cstddef>

// A card's flight as one tween: the moves of its two transforms that the building blocks of the
// pile animations describe (turn, move, lift, lean, straighten), each a channel with its own part
// of the flight, easing and start value, written straight into the transforms. A channel reads its
// start value when the flight reaches it, as a tween nested in a sequence would, and eases with the
// tweens' default easing over its own part; the flight itself runs linearly. Completing the flight
// puts every channel on its end; killing it leaves the card where it is; a flight that restarts
// (a looping sequence) puts every channel back on its start.
//
// One tween per card instead of one per channel keeps a whole deck in flight cheap to advance. The
// tween targets the card's root, so destroying the card or killing its root's tweens stops it. The
// transforms must outlive the tween.

namespace Engine::Scene
{
class Transform;
}
namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::CardAnimations
{
class CardPose
{
  public:
    enum class Property : unsigned char
    {
        RootPosition,
        InnerPosition,
        InnerRotation,
        RootRotation,
        RootScale,
    };

    enum class Turn : unsigned char
    {
        // Each angle by the plain difference to its end.
        Full,
        // Each angle the shorter way round.
        Shortest,
    };

    struct Channel
    {
        Property Target = Property::RootPosition;
        Turn Rotation = Turn::Full;
        // The channel's part of the flight, as fractions of it.
        float From = 0.0f;
        float Length = 1.0f;
        Engine::Math::Vector3 End{};
    };

    static constexpr std::size_t MaxChannels = 8;

    CardPose(Engine::Scene::Transform& root, Engine::Scene::Transform& inner) noexcept
        : _root(&root), _inner(&inner)
    {
    }

    // Positions move x and y only (z stays); rotations and scales all three values. Throws
    // std::length_error beyond MaxChannels.
    void Add(const Channel& channel);
    bool IsEmpty() const noexcept { return _count == 0; }

    // The flight, playing, over `duration` seconds.
    Tween::Tweener Build(Tween::TweenManager& tweens, float duration) const;

  private:
    Engine::Scene::Transform* _root;
    Engine::Scene::Transform* _inner;
    std::array<Channel, MaxChannels> _channels{};
    std::size_t _count = 0;
};
} // namespace Vantrel::Game::CardAnimations
