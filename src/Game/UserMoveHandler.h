#pragma once

#include "Game/CardAnimations/ICardShakeAnimation.h"
#include "Game/ITableView.h"
#include "Game/IUserMoveHandler.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <span>

// The user move handler on the table view. A successful result moves its card views from the
// source pile view to the destination's and refreshes both (awaited together); a refused tap shakes
// its cards that are not animating (one wrong-move sound when any shook) and completes at once; any
// other refused result puts its cards back on their source pile and refreshes the piles.
//
// One flip sound plays for a stock draw, a recycle, a waste-to-desk move or a desk-to-desk move
// that turns no card up, and one more whenever the result turns a card up. On iOS a tap or a stock
// draw gives the Selection haptic, a recycle Hover2 and a refused tap Failure (a drag gives its own
// at its source). The card views of the result are collected in a pooled list that goes back as
// soon as the refreshes or the shake have started. Main thread only.

namespace Vantrel::Game
{
class UserMoveHandler final : public IUserMoveHandler
{
  public:
    using Dependencies =
        Di::Inject<ITableView, Modules::Audio::Module::IAudioModule, CardAnimations::ICardShakeAnimation,
                   Modules::Vibration::Module::IVibrationModule>;

    UserMoveHandler(std::shared_ptr<ITableView> tableView,
                    std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
                    std::shared_ptr<CardAnimations::ICardShakeAnimation> shakeAnimation,
                    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule);

    Async::Task<> HandleMove(Modules::Match::Model::MoveResult move, Async::CancellationToken token) override;

  private:
    using Result = std::shared_ptr<const Modules::Match::Model::MoveResult>;

    Async::Task<> Succeed(const Result& move, std::span<Cards::ICardFacade* const> cards,
                          const Async::CancellationToken& token);
    Async::Task<> Fail(const Result& move, std::span<Cards::ICardFacade* const> cards,
                       const Async::CancellationToken& token);
    Async::Task<> RefreshPiles(const Result& move, const Async::CancellationToken& token);
    void PlayCardSounds(const Modules::Match::Model::MoveResult& move);
    void Shake(std::span<Cards::ICardFacade* const> cards);

    const std::shared_ptr<ITableView> _tableView;
    const std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    const std::shared_ptr<Modules::Vibration::Module::IVibrationModule> _vibrationModule;
    const std::shared_ptr<CardAnimations::ICardShakeAnimation> _shakeAnimation;
};
} // namespace Vantrel::Game
