/*
 * Turns card landings into feedback: a burst, a rising sound or a points popup. Each component
 * finds its pile view in OnCreation and registers a landing listener in OnStarted, so the lookup
 * has to come first. The pile view then hands over the data of one landed card at a time, and
 * GivesFeedback filters it before the move result's extras are read. The components share no state
 * and can sit on one pile together.
 */
#include "Game/Cards/ICardFacade.h"
#include "Game/Extensions/ComponentExtensions.h"
#include "Game/Piles/FoundationLandingEffectView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/FoundationStreakSounds.h"
#include "Game/Piles/PileScoreEffectView.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Match/Score/Model/ScorePoints.h"
#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Game::Piles
{
using Extensions::ComponentExtensions;

namespace
{
using CardAnimations::AnimationCardData;
using Modules::Match::Score::Model::MoveScoreInfo;
using Modules::Match::Score::Model::MoveStreakInfo;
using Modules::Match::Score::Model::ScoreReason;

// Only cards laid out by the refresh after a player's move (or undo, or auto-complete step) give
// feedback: not a card coming back after a failed drag, nor a deal or forced layout.
bool GivesFeedback(const AnimationCardData& data)
{
    // The null test also protects the callers: they dereference MoveResult only after this has
    // returned true. A forced refresh passes neither a move result nor sounds, so it fails here.
    return !data.IsReturning && data.MoveResult != nullptr && data.WithSounds;
}
} // namespace

// FoundationLandingEffectView ----------------------------------------------------------------------

void FoundationLandingEffectView::Construct(
    std::shared_ptr<VFX::Foundation::IFoundationAnimation> foundationAnimation)
{
    _foundationAnimation = std::move(foundationAnimation);
}

void FoundationLandingEffectView::OnCreation()
{
    ComponentBase::OnCreation();
    _pileView = &ComponentExtensions::Beside<IPileView>(*this, "pile view");
}

void FoundationLandingEffectView::OnStarted()
{
    // The listener captures this, and IPileView has no call to take a listener back, so it is
    // registered once here and not at each activation.
    _pileView->RegisterOnCardAnimationFinished([this](const AnimationCardData& data)
                                               { PlayScoreEffect(data); });
}

void FoundationLandingEffectView::PlayScoreEffect(const AnimationCardData& data)
{
    if (!GivesFeedback(data) || !_foundationAnimation)
    {
        return;
    }
    // The position is read at the moment of landing, so the burst appears where the card has come
    // to rest.
    _foundationAnimation->Play({data.Card->Info().Id().Suit, data.Card->View().Position()});
}

// FoundationStreakSounds ---------------------------------------------------------------------------

void FoundationStreakSounds::Construct(std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule)
{
    _audioModule = std::move(audioModule);
    using Sounds = Modules::Audio::Model::Custom::Sounds::Game;
    // In rising order, because PlayStreakSounds uses the streak length as the index.
    _soundIds = {Sounds::MoveToFoundation1, Sounds::MoveToFoundation2, Sounds::MoveToFoundation3,
                 Sounds::MoveToFoundation4, Sounds::MoveToFoundation5};
}

void FoundationStreakSounds::OnCreation()
{
    ComponentBase::OnCreation();
    // Asks for the concrete foundation view, so this component belongs on a foundation and not on
    // other piles.
    _pileView = &ComponentExtensions::Beside<FoundationPileView>(*this, "foundation view");
}

void FoundationStreakSounds::OnStarted()
{
    _pileView->RegisterOnCardAnimationFinished([this](const AnimationCardData& data)
                                               { PlayStreakSounds(data); });
}

void FoundationStreakSounds::PlayStreakSounds(const AnimationCardData& data)
{
    MoveStreakInfo streak;
    // The order matters: GivesFeedback has to pass before MoveResult is dereferenced. A move
    // without streak information stays silent.
    if (!GivesFeedback(data) || !_audioModule || !data.MoveResult->Extras.TryGet(streak))
    {
        return;
    }
    // Clamps the streak to the array: 0 and 1 give index 0, 3 gives index 2, and 5 or 9 give index
    // 4.
    const int index = streak.StreakByTime < 1 ? 0 : std::min(streak.StreakByTime, 5) - 1;
    _audioModule->PlaySoundShot(_soundIds[static_cast<std::size_t>(index)],
                                Modules::Audio::Model::Custom::Channels::Game);
}

// PileScoreEffectView ------------------------------------------------------------------------------

void PileScoreEffectView::Construct(std::shared_ptr<VFX::Score::IScoreAnimation> scoreAnimation)
{
    _scoreAnimation = std::move(scoreAnimation);
}

void PileScoreEffectView::OnCreation()
{
    ComponentBase::OnCreation();
    _pileView = &ComponentExtensions::Beside<IPileView>(*this, "pile view");
}

void PileScoreEffectView::OnStarted()
{
    _pileView->RegisterOnCardAnimationFinished([this](const AnimationCardData& data)
                                               { PlayScoreEffect(data); });
}

void PileScoreEffectView::PlayScoreEffect(const AnimationCardData& data)
{
    MoveScoreInfo score;
    // A total of zero ends it here, before the details are looked at.
    if (!GivesFeedback(data) || !data.MoveResult->Extras.TryGet(score) || score.Score == 0)
    {
        return;
    }
    const Modules::Match::Model::MoveResult& result = *data.MoveResult;
    const Modules::Match::Model::CardId card = data.Card->Info().Id();
    // This runs for every landing card, so the card's id decides which points belong to it. The
    // two checks are independent, and a card matching both would get both popups.
    if (result.OpenedCard == card)
    {
        if (const auto points = score.Detail(ScoreReason::OpenCard))
        {
            Play(data, *points);
        }
    }
    // In a move of three cards only the first one listed matches, so the move's points appear once
    // and not three times.
    if (!result.Cards.Empty() && result.Cards.Front()->Id() == card)
    {
        // Tableau points take precedence; foundation points are looked up only when there are
        // none.
        if (const auto toDesk = score.Detail(ScoreReason::MoveToDesk))
        {
            Play(data, *toDesk);
        }
        else if (const auto toFoundation = score.Detail(ScoreReason::MoveToFoundation))
        {
            Play(data, *toFoundation);
        }
    }
}

void PileScoreEffectView::Play(const AnimationCardData& data, int score)
{
    // Checked only here, so without a score animation the popups are skipped quietly.
    if (!_scoreAnimation)
    {
        return;
    }
    const Engine::Math::Vector2 position = data.Card->View().Position();
    _scoreAnimation->Play({{position.x, position.y, 0.0f}, score});
}
} // namespace Vantrel::Game::Piles
