#pragma once

#include "Game/CardAnimations/AnimationCardData.h"
#include "Game/VFX/Score/IScoreAnimation.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The "+points" popups of a player's move, shown on the cards as they land on the pile view on the
// same object: the points for turning a card up on the turned card, and the points for the move
// itself (to a tableau, else to a foundation) on the first moved card. A move that scored nothing
// shows nothing, and so do landings without effects.

namespace Vantrel::Game::Piles
{
class IPileView;

class PileScoreEffectView final : public Modules::ViewModule::ComponentBase
{
  public:
    using InjectMethod = Di::Inject<VFX::Score::IScoreAnimation>;
    void Construct(std::shared_ptr<VFX::Score::IScoreAnimation> scoreAnimation);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void PlayScoreEffect(const CardAnimations::AnimationCardData& data);

  protected:
    void OnCreation() override;
    void OnStarted() override;

  private:
    void Play(const CardAnimations::AnimationCardData& data, int score);

    IPileView* _pileView = nullptr;
    std::shared_ptr<VFX::Score::IScoreAnimation> _scoreAnimation;
};
} // namespace Vantrel::Game::Piles
