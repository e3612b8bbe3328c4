#pragma once

#include "Game/StartAnimations/IDistributionAnimation.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/TweenManager.h"

#include <memory>

// The deal of a match: the cards fly one after another onto their piles, face down and edge-on at
// first, the tableau and waste cards first (after the deal sound), then the stock and any
// foundation cards (after the shuffle sound), 0.025 s apart, each by its pile's card animation;
// once all have landed, the cards that lie face up in the deal turn over one by one, 0.1 s apart,
// each with a flip sound.
//
// The model cards it turns face down for the flight are face up again when Play ends, however it
// ends. Cancelling the token while cards are being dealt stops the waits and the flights and ends
// the task cancelled; during the turn-over it stops the turn and the task completes.

namespace Vantrel::Game::StartAnimations
{
class FlyInOpenStartAnimation final : public IDistributionAnimation
{
  public:
    static constexpr float CardInterval = 0.025f;
    static constexpr float TurnInterval = 0.1f;

    using Dependencies = Di::Inject<Modules::Audio::Module::IAudioModule, Tween::TweenManager>;

    FlyInOpenStartAnimation(std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
                            std::shared_ptr<Tween::TweenManager> tweens)
        : _audioModule(std::move(audioModule)), _tweens(std::move(tweens))
    {
    }

    Async::Task<> Play(ITableView& tableView, Async::CancellationToken token) override;

  private:
    static Async::Task<> Run(FlyInOpenStartAnimation* self, ITableView* tableView,
                             Async::CancellationToken token);

    std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    std::shared_ptr<Tween::TweenManager> _tweens;
};
} // namespace Vantrel::Game::StartAnimations
