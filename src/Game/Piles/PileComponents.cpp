/*
 * Gives the table one handle on a pile object and keeps the pile's surroundings in step with its
 * cards. Components find one another on the same object through Beside. A hover event from the
 * pile input runs into OnHover and becomes an alpha fade, while a card count announced by the
 * tableau layout resizes the collider. SelectionPile stands apart: it carries dragged cards as
 * children of its own transform, and its Move and PutCards throw unless Construct has run.
 */
#include "Extensions/EngineEventExtensions.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Extensions/ComponentExtensions.h"
#include "Game/Piles/IPileInfoProvider.h"
#include "Game/Piles/PileBounds.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Piles/PileHighlight.h"
#include "Game/Piles/SelectionPile.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "runtime/Tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vantrel::Game::Piles
{
using Extensions::ComponentExtensions;

using Constants::CardConstants;

// PileFacade ---------------------------------------------------------------------------------------

void PileFacade::OnCreated()
{
    // May stay null; SetHighlightTracking checks for that.
    _highlight = GetGameObject().GetComponentInChildren<IPileHighlight>(true);
}

IPileView& PileFacade::View()
{
    if (_pileView == nullptr)
    {
        _pileView = &ComponentExtensions::Beside<IPileView>(*this, "pile view");
    }
    return *_pileView;
}

IPileInput& PileFacade::Input()
{
    if (_input == nullptr)
    {
        _input = &ComponentExtensions::Beside<IPileInput>(*this, "pile input");
    }
    return *_input;
}

void PileFacade::SetHighlightTracking(bool enabled)
{
    if (_highlight != nullptr)
    {
        _highlight->SetIsTrackingEnabled(enabled);
    }
}

// PileHighlight ------------------------------------------------------------------------------------

void PileHighlight::Construct(std::shared_ptr<Tween::TweenManager> tweens)
{
    _tweens = std::move(tweens);
}

void PileHighlight::OnCreation()
{
    ComponentBase::OnCreation();
    _pileInput = &ComponentExtensions::Beside<IPileInput>(*this, "pile input");
}

void PileHighlight::OnActivation()
{
    ComponentBase::OnActivation();
    DisableDisposables().Add(::Extensions::EngineEventExtensions::Subscribe(
        _pileInput->HoverEvent(), [this](bool isHovered) { OnHover(isHovered); }));
}

void PileHighlight::OnDeactivation()
{
    ComponentBase::OnDeactivation();
    // Treats the end of tracking as the pointer leaving, so a sprite lit at that moment fades out.
    // When it was not lit, OnHover returns early.
    OnHover(false);
}

void PileHighlight::OnDestruction()
{
    // The fade's completion callback captures this, so the fade must not outlive the component.
    _tween.Kill();
    ComponentBase::OnDestruction();
}

void PileHighlight::OnHover(bool isHovered)
{
    // Without tweens the new state is not recorded either, so the same hover can still start a
    // fade once they are injected.
    if (isHovered == _lastHovered || !_tweens)
    {
        return;
    }
    // The old fade goes first, so that two tweens do not write the alpha at the same time when the
    // pointer enters and leaves quickly.
    _tween.Kill();
    _lastHovered = isHovered;
    // A local copy lets the alpha lambdas capture the renderer itself instead of this.
    Engine::Rendering::SpriteRenderer* renderer = _renderer;
    _tween = Tween::Tweener(Engine::Tween::TweenAlpha(
                                *_tweens, [renderer] { return renderer->Alpha(); },
                                [renderer](float alpha) { renderer->SetAlpha(alpha); },
                                isHovered ? 1.0f : 0.0f, FadeDuration, renderer))
                 .OnComplete([this] { _tween = Tween::Tweener(); });
}

void DeskPileHighlight::OnCreation()
{
    PileHighlight::OnCreation();
    // Measured once, before any stretching: OnActivation adds the spacing to this size, so
    // measuring there would add it again at every activation.
    _baseSize = Renderer().Size();
    _pileInfoProvider = &ComponentExtensions::Beside<IPileInfoProvider>(*this, "tableau pile view");
}

void DeskPileHighlight::OnActivation()
{
    PileHighlight::OnActivation();
    // The index of the top card: 3 for four cards, and 0 rather than -1 for an empty pile.
    const float spacing =
        _pileInfoProvider->CalculateSpacing(std::max(_pileInfoProvider->CardsCount() - 1, 0));
    Renderer().SetSize({_baseSize.x, _baseSize.y + spacing});
}

// PileBounds ---------------------------------------------------------------------------------------

void PileBounds::OnEnabled()
{
    _disposable = ComponentExtensions::Beside<IPileInfoProvider>(*this, "tableau pile view")
                      .OnCardsAmountChanged()
                      .Subscribe([this](int count) { RecalculateCollider(count); });
    // Starts with the shape of an empty pile; the next announced count replaces it.
    RecalculateCollider(0);
}

void PileBounds::OnDisabled()
{
    _disposable.Dispose();
}

void PileBounds::RecalculateCollider(int count)
{
    auto& collider = ComponentExtensions::Beside<Engine::Events::BoxCollider2D>(*this, "collider");
    const float spacing = ComponentExtensions::Beside<IPileInfoProvider>(*this, "tableau pile view")
                              .CalculateSpacing(std::max(count - 1, 0));
    const Engine::Math::Vector2 card = CardConstants::CardSize;
    // With a card height of 3 and a spacing of 2 the size is 8 and the offset -2.5, so the area
    // runs from 1.5, the first card's top edge, to -6.5. The top card ends at -3.5, which leaves
    // one card height below it.
    collider.SetSize({card.x, 2.0f * card.y + spacing});
    collider.SetOffset({0.0f, -(card.y + spacing) / 2.0f});
}

// SelectionPile ------------------------------------------------------------------------------------

void SelectionPile::Construct(std::shared_ptr<Tween::TweenManager> tweens,
                              std::shared_ptr<CardAnimations::IPileCardAnimation> pileCardAnimation)
{
    _tweens = std::move(tweens);
    _pileCardAnimation = std::move(pileCardAnimation);
}

void SelectionPile::SetPosition(Engine::Math::Vector2 position)
{
    // A follow tween left running would pull the pile away from the new position.
    _moveTween.Kill();
    GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void SelectionPile::Move(Engine::Math::Vector2 position)
{
    _moveTween.Kill();
    if (!_tweens)
    {
        throw std::logic_error("The selection pile has no tweens: it was never injected");
    }
    _moveTween = Engine::Tween::TweenMove2d(*_tweens, GetTransform(), position, FollowDuration);
}

void SelectionPile::PutCards(std::span<Cards::ICardFacade* const> cards)
{
    // Checked before the loop, so a failure leaves the cards under their old parents.
    if (!_pileCardAnimation)
    {
        throw std::logic_error("The selection pile has no card animation: it was never injected");
    }
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        Cards::ICardFacade& card = *cards[i];
        card.View().SetParent(&GetTransform(), true);
        CardAnimations::AnimationCardData data;
        data.Index = static_cast<int>(i);
        data.Card = &card;
        // Local to this pile: the grabbed card sits at 0 and the third card at twice MaxSpacing
        // below it.
        data.Position = {0.0f, -static_cast<float>(i) * CardConstants::MaxSpacing};
        card.View().SetCurrentAnimation(_pileCardAnimation->CreateAnimation(data), false);
    }
}
} // namespace Vantrel::Game::Piles
