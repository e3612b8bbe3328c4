/*
 * Runs a drag as a small state machine: OnDrag turns card events into StartDrag, moves of the
 * selection pile and FinishDrag, and _isDragging decides which of them count. StartDrag and
 * UndoDragStates are a pair, so whatever the first binds, masks or highlights the second puts
 * back. A drag can end by a pile's drop event, the card's own finish event, a focus loss or Reset,
 * and the first to come clears _isDragging so that later ones report nothing more.
 */
#include "Game/Input/Source/CardsDragMoveSource.h"

#include "Extensions/Disposable.h"
#include "Extensions/EngineEventExtensions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardInput.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Extensions/LayerMaskExtensions.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileInput.h"
#include "Game/Piles/IPileView.h"
#include "Game/Piles/ISelectionPile.h"

#include <utility>

namespace Vantrel::Game::Input::Source
{
namespace
{
namespace M = Modules::Match::Model;
using Game::Extensions::LayerMaskExtensions;
using Modules::Vibration::Model::Platform;
using Modules::Vibration::Model::VibrationType;
} // namespace

CardsDragMoveSource::CardsDragMoveSource(
    std::shared_ptr<ITableView> tableView, std::shared_ptr<Engine::Events::Physics2DRaycaster> raycaster,
    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule,
    std::shared_ptr<Engine::Platform::Application> application)
    : _tableView(std::move(tableView)), _raycaster(std::move(raycaster)),
      _vibrationModule(std::move(vibrationModule)), _application(std::move(application))
{
}

std::unique_ptr<Lifetime::IDisposable> CardsDragMoveSource::OnMove(std::function<void(const M::Move&)> action)
{
    _onMoveAction = std::move(action);
    for (Cards::ICardFacade* card : _tableView->Cards())
    {
        _cardDragBindings.Add(
            card->Input().ListenDrag([this, card](Cards::DragState state, Engine::Math::Vector2 position)
                                     { OnDrag(state, *card, position); }));
    }
    _cardDragBindings.Add(_application->OnFocus(
        [this](bool hasFocus)
        {
            // Losing focus ends the drag like a release outside the piles; with _isDragging
            // cleared, a late update or finish event from the card is ignored.
            if (!hasFocus && _isDragging)
            {
                FinishDrag(nullptr);
            }
        }));
    return ::Extensions::Disposable::Create([this] { Reset(); });
}

void CardsDragMoveSource::OnDrag(Cards::DragState state, Cards::ICardFacade& card,
                                 Engine::Math::Vector2 position)
{
    if (!card.Info().IsOpen())
    {
        return;
    }
    switch (state)
    {
    case Cards::DragState::Start:
        // A second card grabbed during a drag is ignored, since there is one selection pile and
        // one list of dragged cards.
        if (!_isDragging)
        {
            StartDrag(card, position);
        }
        break;
    case Cards::DragState::Update:
        if (_isDragging)
        {
            _tableView->Selection().Move(position);
        }
        break;
    case Cards::DragState::Finish:
        // After a drop FinishDrag has already cleared _isDragging, so this finish event falls
        // through and no second move goes out.
        if (_isDragging && !_isDropped)
        {
            _tableView->Selection().Move(position);
            FinishDrag(nullptr);
        }
        break;
    }
}

void CardsDragMoveSource::StartDrag(Cards::ICardFacade& card, Engine::Math::Vector2 position)
{
    for (Piles::IPileFacade* pile : _tableView->DroppablePiles())
    {
        _cardDropBindings.Add(::Extensions::EngineEventExtensions::Subscribe(pile->Input().DropEvent(),
                                                                             [this, pile]
                                                                             {
                                                                                 _isDropped = true;
                                                                                 FinishDrag(pile);
                                                                             }));
    }
    _raycaster->SetEventMask(
        LayerMaskExtensions::Remove(_raycaster->EventMask(), Constants::LayerMasks::Cards()));
    _vibrationModule->Play(VibrationType::Soft, Platform::IOS);
    _isDropped = false;
    _isDragging = true;

    _sourcePile = &_tableView->GetPile(card.Info().PileId()).View();
    ::Extensions::PQuery::PList<Cards::ICardFacade*>& slice = _sourcePile->GetCardsSliceFrom(card);
    // With 9, 8, 7, 6 on the pile from the bottom up, grabbing the 8 gives 8, 7, 6. The copy comes
    // before Dispose, as FinishDrag needs the cards long after the slice is returned.
    _draggingCards.assign(slice.begin(), slice.end());
    slice.Dispose();
    _sourcePile->RemoveCards(_draggingCards);

    Piles::ISelectionPile& selection = _tableView->Selection();
    selection.SetPosition(position);
    selection.PutCards(_draggingCards);
    for (Piles::IPileFacade* pile : _tableView->DroppablePiles())
    {
        pile->SetHighlightTracking(true);
    }
}

void CardsDragMoveSource::FinishDrag(Piles::IPileFacade* pile)
{
    // The input state is restored before the move is reported, so the handler runs with no drag in
    // progress.
    UndoDragStates();
    _vibrationModule->Play(VibrationType::Selection, Platform::IOS);
    M::Move move;
    move.Type = M::MoveType::Drag;
    move.From = _sourcePile->Id();
    // Without a pile, To keeps its default value, which stands for no destination.
    if (pile != nullptr)
    {
        move.To = pile->View().Id();
    }
    for (Cards::ICardFacade* card : _draggingCards)
    {
        move.Cards.PushBack(&card->Info());
    }
    // The move holds pointers to the card infos, not to this list, so the list can be emptied
    // before the report.
    _draggingCards.clear();
    _onMoveAction(move);
}

void CardsDragMoveSource::UndoDragStates()
{
    _isDragging = false;
    _cardDropBindings.Clear();
    _raycaster->SetEventMask(
        LayerMaskExtensions::Add(_raycaster->EventMask(), Constants::LayerMasks::Cards()));
    for (Piles::IPileFacade* pile : _tableView->DroppablePiles())
    {
        pile->SetHighlightTracking(false);
    }
}

void CardsDragMoveSource::Reset()
{
    _cardDragBindings.Clear();
    // Only a running drag has anything to put back; when idle, the raycaster's mask is left as it
    // is.
    if (_isDragging)
    {
        UndoDragStates();
    }
    _draggingCards.clear();
    _onMoveAction = nullptr;
    _sourcePile = nullptr;
}
} // namespace Vantrel::Game::Input::Source
