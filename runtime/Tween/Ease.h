#pragma once

// Easing curves: map the linear progress of a tween (0 at its start, 1 at its end) to the share of
// the change applied. Every curve here is monotonic and returns exactly 0 and 1 at the ends.
// A tween that sets no ease uses DefaultEase (OutQuad: fast start, gentle landing); a sequence
// that sets none runs its timeline linearly.

namespace Tween
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress outside [0, 1] is clamped.
float Evaluate(Ease ease, float progress) noexcept;
} // namespace Tween
