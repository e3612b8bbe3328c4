#pragma once

#include "Extensions/DisposableCollection.h"
#include "Game/Cards/DragState.h"
#include "Game/ITableView.h"
#include "Game/Input/IMoveSource.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Math/Vector2.h"
#include "engine/Platform/Application.h"
#include "runtime/Di/Inject.h"

#include <functional>
#include <memory>
#include <vector>

// Drags of the match's face-up cards. A drag takes the grabbed card and every card above it off
// their pile view onto the selection pile, which follows the pointer; the card layer leaves the
// pointer raycaster's mask so that the piles under the stack get the hover and the drop, and the
// droppable piles highlight. The drag ends at a drop on a droppable pile (reported as its
// destination; the card's own end of drag that follows adds nothing), at a release anywhere else,
// at a loss of the application's focus, or when the source is unbound (then silently). Every end
// but the unbind reports a Drag from the source pile with the dragged cards, bottom first, and the
// drop pile or no destination, which the match engine refuses and the cards fly back.
//
// The dragged cards are copied out of the pile's pooled slice, which goes back at once. On iOS the
// start gives the Soft haptic and the end Selection. Main thread only; one drag at a time.

namespace Vantrel::Game::Input::Source
{
class CardsDragMoveSource final : public IMoveSource
{
  public:
    using Dependencies =
        Di::Inject<ITableView, Engine::Events::Physics2DRaycaster,
                   Modules::Vibration::Module::IVibrationModule, Engine::Platform::Application>;

    CardsDragMoveSource(std::shared_ptr<ITableView> tableView,
                        std::shared_ptr<Engine::Events::Physics2DRaycaster> raycaster,
                        std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule,
                        std::shared_ptr<Engine::Platform::Application> application);

    std::unique_ptr<Lifetime::IDisposable> OnMove(
        std::function<void(const Modules::Match::Model::Move&)> action) override;

  private:
    void OnDrag(Cards::DragState state, Cards::ICardFacade& card, Engine::Math::Vector2 position);
    void StartDrag(Cards::ICardFacade& card, Engine::Math::Vector2 position);
    void FinishDrag(Piles::IPileFacade* pile);
    // Drops the drag's bindings and puts the mask and the highlights back.
    void UndoDragStates();
    void Reset();

    const std::shared_ptr<ITableView> _tableView;
    const std::shared_ptr<Engine::Events::Physics2DRaycaster> _raycaster;
    const std::shared_ptr<Modules::Vibration::Module::IVibrationModule> _vibrationModule;
    const std::shared_ptr<Engine::Platform::Application> _application;
    ::Extensions::DisposableCollection _cardDragBindings;
    ::Extensions::DisposableCollection _cardDropBindings;
    Piles::IPileView* _sourcePile = nullptr;
    std::function<void(const Modules::Match::Model::Move&)> _onMoveAction;
    std::vector<Cards::ICardFacade*> _draggingCards;
    bool _isDragging = false;
    bool _isDropped = false;
};
} // namespace Vantrel::Game::Input::Source
