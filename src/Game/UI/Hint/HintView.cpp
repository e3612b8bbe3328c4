/*
 * Shows a hint as translucent ghost cards that move in a loop from where the move's cards lie to
 * their landing place on the target pile. A move to the stock only triggers a highlight and uses
 * no ghosts. The ghosts and their running sequences are held from Show until Hide, which a tap,
 * the end of the loops or the next Show brings about.
 */
#include "Game/UI/Hint/HintView.h"

#include "Extensions/InputHelper.h"
#include "Game/CardAnimations/AnimationCardData.h"
#include "Game/CardAnimations/IPileCardAnimation.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Match/Model/MoveRecordExtensions.h"
#include "engine/Scene/Transform.h"

#include <stdexcept>

namespace Vantrel::Game::UI::Hint
{
namespace
{
namespace M = Modules::Match::Model;
using Game::Constants::CardConstants;
} // namespace

void HintView::Construct(std::shared_ptr<ITableView> tableView,
                         std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
                         std::shared_ptr<Cards::ICardViewsProvider> cardViewsProvider)
{
    _tableView = std::move(tableView);
    _audioModule = std::move(audioModule);
    _cardViewsProvider = std::move(cardViewsProvider);
}

void HintView::Show(const M::Move& move)
{
    if (GetGameObject().ActiveSelf())
    {
        // Returns the previous hint's ghosts and stops their sequences before new ones are
        // requested. It also deactivates the object, so that SetActive below starts a new
        // activation with its own tap wait.
        Hide();
    }
    _audioModule->PlaySoundShot(Modules::Audio::Model::Custom::Sounds::Game::Hint,
                                Modules::Audio::Model::Custom::Channels::Game);
    if (M::IsTo(move, M::PileType::Stock))
    {
        _stockAnimator->SetTrigger(Constants::Highlight);
        return;
    }
    if (!move.To || move.Cards.Empty())
    {
        throw std::invalid_argument("A hint names its target pile and its cards");
    }
    GetGameObject().SetActive(true);
    _cards = _cardViewsProvider->Provide(move.Cards.View());

    Piles::IPileView& target = _tableView->GetPile(*move.To).View();
    const Engine::Math::Vector2 start = _tableView->GetCard(move.Cards.Front()->Id()).View().Position();
    // The place the next card would take on the pile: a pile at (2, 5) whose next card sits at (0,
    // -1) gives (2, 4). The target transform moves there, keeping its depth, and serves as the
    // ghosts' parent and pile.
    const Engine::Math::Vector2 landing =
        target.Position() + target.GetNextCardPosition(_cards.front()->Info());
    const Engine::Math::Vector3 current = _targetTransform->Position();
    _targetTransform->SetPosition({landing.x, landing.y, current.z});

    float drop = 0.0f;
    const int count = static_cast<int>(_cards.size());
    for (int i = 0; i < count; ++i)
    {
        Cards::ICardFacade& ghost = *_cards[static_cast<std::size_t>(i)];
        Cards::ICardView& view = ghost.View();
        view.SetAlpha(Alpha);
        view.SetParent(_targetTransform, true);
        view.SetRotation(ghost.Info().IsOpen());
        if (i > 0)
        {
            // The first ghost has no drop and each later one adds a spacing by its own face: three
            // open cards sit at 0, -MaxSpacing and -2 * MaxSpacing. The same offset applies at the
            // start and at the landing, so the stack keeps its shape.
            drop += ghost.Info().IsOpen() ? CardConstants::MaxSpacing : CardConstants::MinSpacing;
        }
        const Engine::Math::Vector2 offset{0.0f, -drop};
        Engine::Scene::Transform& root = view.Transform();
        root.SetPosition({start.x + offset.x, start.y + offset.y, root.Position().z});

        CardAnimations::AnimationCardData data;
        data.Index = i;
        data.CardsCount = count;
        data.Position = offset;
        data.Card = &ghost;
        data.IsNewCard = true;
        data.IsReturning = false;
        data.WithSounds = false;
        data.PileTransform = _targetTransform;
        data.OverrideDuration = 3.0f * CardConstants::Animation::MoveDuration;
        Tween::Sequence sequence = target.Animation().CreateAnimation(data);
        sequence.SetLoops(Loops, Tween::LoopType::Restart);
        // Each ghost's sequence carries this callback; the first to complete hides the whole hint,
        // and a later call finds the object inactive and returns.
        sequence.OnComplete([this] { Hide(); });
        sequence.Play();
        _animations.push_back(sequence);
    }
}

void HintView::Hide()
{
    if (!GetGameObject().ActiveSelf())
    {
        return;
    }
    for (Tween::Sequence& sequence : _animations)
    {
        sequence.Kill();
    }
    _animations.clear();
    GetGameObject().SetActive(false);
    // The member is emptied before Reset runs, so the view no longer refers to ghosts it is giving
    // back.
    const std::vector<Cards::ICardFacade*> ghosts = std::move(_cards);
    _cards.clear();
    _cardViewsProvider->Reset(ghosts);
}

void HintView::OnActivation()
{
    View<>::OnActivation();
    // The tap wait belongs to the activation, so a stock highlight, which leaves the object
    // inactive, starts none.
    HideOnAnyTap(this, DisableToken()).Forget();
}

Async::Task<> HintView::HideOnAnyTap(HintView* self, Async::CancellationToken token)
{
    Async::Task<> tap = ::Extensions::InputHelper::OnAnyTapAsync(token);
    co_await std::move(tap);
    self->Hide();
}
} // namespace Vantrel::Game::UI::Hint
