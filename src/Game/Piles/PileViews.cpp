/*
 * Gives three pile kinds their own behaviour on top of PileView. The desk turns the faces of its
 * cards into downward offsets, and its animation data and position queries share that one sum. The
 * foundation and the waste act from the refresh hook, one setting which card can be touched, the
 * other marking cards for a new layout. Foundation landings also vibrate.
 */
#include "Game/Constants/CardConstants.h"
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/WastePileView.h"

#include <algorithm>

namespace Vantrel::Game::Piles
{
using Constants::CardConstants;

float DeskPileView::SpacingOf(bool isOpen) noexcept
{
    return isOpen ? CardConstants::MaxSpacing : CardConstants::MinSpacing;
}

// Sums the gaps of the cards below cardIndex, each sized by that card's own face. With two closed
// cards under an open one, index 2 gives 2 * MinSpacing. A negative index counts as 0, and one
// past the end stops at the pile's size.
float DeskPileView::CalculateSpacing(int cardIndex) const
{
    float spacing = 0.0f;
    const std::size_t below = std::min(static_cast<std::size_t>(std::max(cardIndex, 0)), Cards().size());
    for (std::size_t i = 0; i < below; ++i)
    {
        spacing += SpacingOf(Cards()[i]->Info().IsOpen());
    }
    return spacing;
}

Engine::Math::Vector2 DeskPileView::GetCardPosition(int index) const
{
    return {0.0f, -CalculateSpacing(index)};
}

Engine::Math::Vector2 DeskPileView::GetNextCardPosition(
    const Modules::Match::Model::ICardInfo& cardInfo) const
{
    // An empty pile has no card to clear, so the first card lands on the origin without any gap.
    if (Cards().empty())
    {
        return {};
    }
    return {0.0f, -(CalculateSpacing(CardsCount() - 1) + SpacingOf(cardInfo.IsOpen()))};
}

void DeskPileView::OnCardsAmountUpdated()
{
    _onCardsAmountChanged.Invoke(CardsCount());
}

CardAnimations::AnimationCardData DeskPileView::GetAnimationCardData(
    CardAnimations::AnimationCardData data) const
{
    // Replaces the incoming position with the fan offset for the card's index.
    data.Position = GetCardPosition(data.Index);
    return data;
}

void DeskPileView::OnDestruction()
{
    PileView::OnDestruction();
    _onCardsAmountChanged.RemoveAllListeners();
}

void FoundationPileView::Construct(
    std::shared_ptr<Core::Logger::IULogger> logger,
    std::shared_ptr<CardAnimations::IPileCardAnimation> animation,
    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule)
{
    PileView::Construct(std::move(logger), std::move(animation));
    _vibrationModule = std::move(vibrationModule);
}

void FoundationPileView::OnRefresh()
{
    const std::size_t count = Cards().size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Comparing i + 1 with count avoids count - 1, which would wrap around on an empty pile.
        Cards()[i]->SetInteractable(i + 1 == count);
    }
}

void FoundationPileView::OnCardAnimationFinished(const CardAnimations::AnimationCardData& data)
{
    PileView::OnCardAnimationFinished(data);
    // The module may be null; the landing is then handled by the base class alone.
    if (_vibrationModule)
    {
        _vibrationModule->Play(Modules::Vibration::Model::VibrationType::Rigid,
                               Modules::Vibration::Model::Platform::Both);
    }
}

void WastePileView::OnRefresh()
{
    const std::size_t count = Cards().size();
    // With 5 cards this gives 2, so indices 2 to 4 are marked; with 3 or fewer it is 0 and the
    // whole pile is. The test keeps the unsigned subtraction from wrapping.
    const std::size_t first = count > FannedCards ? count - FannedCards : 0;
    for (std::size_t i = first; i < count; ++i)
    {
        ForceChanged(*Cards()[i]);
    }
}
} // namespace Vantrel::Game::Piles
