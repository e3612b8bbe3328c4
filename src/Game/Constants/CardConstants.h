#pragma once

#include "engine/Math/Vector2.h"

// The size of a card and the timing of card animations. A card is 1.25 by 1.85 world units; a
// tableau card lies a sixth of a card height below a face-down card and a third below a face-up
// one, which is also the step between the cards of a dragged stack.
//
// The animation values are plain variables: the auto-complete run stretches MoveDuration while it
// plays and puts it back afterwards, and every animation built meanwhile takes the longer time.
// Tests that change them put the defaults back.

namespace Vantrel::Game::Constants
{
struct CardConstants
{
    static constexpr Engine::Math::Vector2 CardSize{1.25f, 1.85f};
    static constexpr float MinSpacing = CardSize.y / 6.0f;
    static constexpr float MaxSpacing = CardSize.y / 3.0f;

    struct Animation
    {
        static constexpr float DefaultTiltAngle = 5.0f;
        static constexpr float DefaultMoveDuration = 0.3f;
        static constexpr float DefaultScaleIntensity = 1.1f;

        // Degrees a flying card leans towards its pile.
        static inline float TiltAngle = DefaultTiltAngle;
        // Seconds of one card animation.
        static inline float MoveDuration = DefaultMoveDuration;
        // The scale a flying card is lifted to halfway through its flight.
        static inline float ScaleIntensity = DefaultScaleIntensity;

        static void ResetToDefaults() noexcept
        {
            TiltAngle = DefaultTiltAngle;
            MoveDuration = DefaultMoveDuration;
            ScaleIntensity = DefaultScaleIntensity;
        }
    };
};
} // namespace Vantrel::Game::Constants
