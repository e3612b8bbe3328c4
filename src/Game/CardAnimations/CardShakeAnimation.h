#pragma once

#include "Game/CardAnimations/ICardShakeAnimation.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The wrong-tap shake: the card's root swings its rotation by -8 degrees about z and its width by
// 5 % and comes back where it was, over 0.7 s (vibrato 11, elasticity 1), eased in.

namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::CardAnimations
{
class CardShakeAnimation final : public ICardShakeAnimation
{
  public:
    static constexpr float Duration = 0.7f;
    static constexpr float RotationPunch = -8.0f;
    static constexpr float ScalePunch = 0.05f;
    static constexpr int Vibrato = 11;
    static constexpr float Elasticity = 1.0f;

    using Dependencies = Di::Inject<Tween::TweenManager>;
    explicit CardShakeAnimation(std::shared_ptr<Tween::TweenManager> tweens) : _tweens(std::move(tweens)) {}

    Tween::Sequence CreateAnimation(const AnimationCardData& data) override;

  private:
    std::shared_ptr<Tween::TweenManager> _tweens;
};
} // namespace Vantrel::Game::CardAnimations
