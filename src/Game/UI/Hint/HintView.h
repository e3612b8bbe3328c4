#pragma once

#include "Game/Cards/ICardViewsProvider.h"
#include "Game/ITableView.h"
#include "Game/UI/Hint/IHintView.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/ViewModule/View.h"
#include "engine/Animation/Animator.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

// Shows the player a suggested move: see-through copies of the cards to move, the ghost cards, lie
// over the real ones and fly to the target pile with that pile's own card animation, three times
// over, each flight three move durations long; the first to end hides the hint, and so does any
// tap, a new hint or the controller. A suggested turn of the waste back to the stock only flashes
// the stock (its animator's trigger "Highlight"). Every hint plays the hint sound.
//
// The view's object is active exactly while ghost cards run; the ghosts are cards of the card pool
// and go back to it when the hint ends.

namespace Engine::Scene
{
class Transform;
}

namespace Vantrel::Game::UI::Hint
{
class HintView final : public Modules::ViewModule::View<>, public IHintView
{
  public:
    static constexpr float Alpha = 0.8f;
    static constexpr int Loops = 3;

    struct Constants
    {
        static constexpr std::int32_t Highlight = Engine::Animation::Animator::StringToHash("Highlight");
    };

    // The stock pile's animator and the object the ghosts are laid under (a child of this one).
    HintView(Engine::Animation::Animator& stockAnimator, Engine::Scene::Transform& targetTransform)
        : _stockAnimator(&stockAnimator), _targetTransform(&targetTransform)
    {
    }

    using InjectMethod =
        Di::Inject<ITableView, Modules::Audio::Module::IAudioModule, Cards::ICardViewsProvider>;
    void Construct(std::shared_ptr<ITableView> tableView,
                   std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
                   std::shared_ptr<Cards::ICardViewsProvider> cardViewsProvider);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    // The move names its target pile (the hint search always does).
    void Show(const Modules::Match::Model::Move& move) override;
    void Hide() override;

    // The ghost cards of the running hint.
    const std::vector<Cards::ICardFacade*>& Ghosts() const noexcept { return _cards; }

  protected:
    void OnActivation() override;

  private:
    static Async::Task<> HideOnAnyTap(HintView* self, Async::CancellationToken token);

    Engine::Animation::Animator* _stockAnimator;
    Engine::Scene::Transform* _targetTransform;
    std::vector<Cards::ICardFacade*> _cards;
    std::shared_ptr<ITableView> _tableView;
    std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    std::vector<Tween::Sequence> _animations;
    std::shared_ptr<Cards::ICardViewsProvider> _cardViewsProvider;
};
} // namespace Vantrel::Game::UI::Hint
