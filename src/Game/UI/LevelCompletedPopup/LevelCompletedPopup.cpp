/*
 * Presents the result of a won match and turns a button press into the next game type. Show does
 * the immediate part, preparing the dimmer, the raise and the texts, and Run carries the part that
 * waits: show animation, choice, hide animation. The raise passes from Show to Run by ownership,
 * so it lasts as long as the coroutine needs it. Construct must have supplied the reporting module
 * before Show is called.
 */
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"

#include "Extensions/ScriptGraph/ScriptGraphExtensions.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Constants/BI.h"
#include "Game/Extensions/TimeSpanExtensions.h"
#include "Game/UI/FadeArea.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"
#include "engine/Animation/Animator.h"
#include "engine/Graph/GraphRunner.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Vantrel::Game::UI::LevelCompletedPopup
{
namespace
{
using GameScreen::NewGameType;
using Modules::Reporting::Model::Event::Base::BIEvent;
using Modules::Reporting::Model::Event::Base::DefaultBIEvent;
namespace Graph = ::Extensions::ScriptGraph::ScriptGraphExtensions;

// Ties a button to the choice it stands for, so the race in Run yields the choice directly. A wait
// that is cancelled leaves at the co_await and returns no choice.
Async::Task<NewGameType> ChoiceAt(Engine::UI::Button* button, NewGameType choice,
                                  Async::CancellationToken token)
{
    Async::Task<> click = button->NextClickAsync(token);
    co_await std::move(click);
    co_return choice;
}
} // namespace

Async::Task<NewGameType> LevelCompletedPopup::Show(LevelCompletedViewData viewData)
{
    _reportingModule->Report(
        BIEvent::Create<DefaultBIEvent>().Provide(Game::Constants::BI::Event::Name::WinGamePopupShow));
    _parts.FadeArea->ShowFaded(this);
    // Taken after the dimmer is shown, so that the popup is placed above it.
    std::unique_ptr<Lifetime::IDisposable> raise =
        Utils::UILayer::UILayerUtility::PlaceOnTop(GetGameObject(), true);
    GetGameObject().SetActive(true);
    // The lines are filled before Run starts the show animation. Setup finishes with the view data
    // here, so Run does not need to keep it.
    Setup(viewData);
    return Run(this, std::move(raise), DisableToken());
}

Async::Task<NewGameType> LevelCompletedPopup::Run(LevelCompletedPopup* self,
                                                  std::unique_ptr<Lifetime::IDisposable> raise,
                                                  Async::CancellationToken disableToken)
{
    // Released whatever ends the show.
    struct ReleaseOnExit
    {
        // A reference is enough: the parameter it names lives in the coroutine frame and is
        // destroyed after the body's locals, so it is still valid in the destructor. The pointer
        // must not be null, as Dispose is called on it unchecked.
        std::unique_ptr<Lifetime::IDisposable>& Raise;
        ~ReleaseOnExit() { Raise->Dispose(); }
    } release{raise};

    Engine::Graph::GraphRunner& graph = *self->_parts.ScriptMachine;
    Async::Task<> shown =
        Graph::TriggerVariableOnAnimationFinished(graph, Constants::ShowTrigger, disableToken);
    // The buttons are not listened to until the show animation has finished, so an earlier press
    // chooses nothing.
    co_await std::move(shown);

    // The button not pressed stops waiting.
    Engine::UI::Button* newDealButton = self->_parts.NewDealButton;
    Engine::UI::Button* restartButton = self->_parts.RestartButton;
    Async::Task<NewGameType> first = ::Extensions::TaskFlowHelper::WhenAnyWithCancellation(
        [newDealButton](Async::CancellationToken token)
        { return ChoiceAt(newDealButton, NewGameType::NewDeal, std::move(token)); },
        [restartButton](Async::CancellationToken token)
        { return ChoiceAt(restartButton, NewGameType::Restart, std::move(token)); },
        disableToken);
    // The choice is held here while the popup hides; the caller receives it once the popup is
    // inactive.
    const NewGameType choice = co_await std::move(first);

    Async::Task<> hidden =
        Graph::TriggerVariableOnAnimationFinished(graph, Constants::HideTrigger, disableToken);
    co_await std::move(hidden);
    self->_parts.FadeArea->TryHide(self);
    // Must follow the hide wait, which uses the disable token: deactivating sooner would cancel
    // the show and lose the choice.
    self->GetGameObject().SetActive(false);
    co_return choice;
}

// Values become text here, so that SetupResult can treat counts and times alike.
void LevelCompletedPopup::Setup(const LevelCompletedViewData& viewData)
{
    using Game::Extensions::TimeSpanExtensions;
    SetupResult(_parts.ScoreBlock, std::to_string(viewData.Score.Current),
                std::to_string(viewData.Score.Best), viewData.Score.IsNewBest, viewData.IsScorable);
    SetupResult(_parts.TimeBlock, TimeSpanExtensions::ToStringMS(viewData.Time.Current),
                TimeSpanExtensions::ToStringMS(viewData.Time.Best), viewData.Time.IsNewBest,
                viewData.IsScorable);
    SetupResult(_parts.MovesBlock, std::to_string(viewData.Moves.Current),
                std::to_string(viewData.Moves.Best), viewData.Moves.IsNewBest, viewData.IsScorable);
}

void LevelCompletedPopup::SetupResult(const ResultBlock& block, const std::string& current,
                                      const std::string& best, bool isBest, bool isScorable)
{
    // Set on every call, to false as well, so a mark left on by an earlier show is cleared.
    block.Animator->SetBool(Constants::Best, isBest && isScorable);
    block.CurrentText->SetText(current);
    // A best of 95 in a scorable deal reads "Best: 95"; otherwise the empty string replaces
    // whatever an earlier show wrote.
    block.BestText->SetText(isScorable ? Constants::BestPrefix + best : std::string());
}
} // namespace Vantrel::Game::UI::LevelCompletedPopup
