/*
 * Wires the match module inside a sub-container and names what the installing container gets to
 * see of it. Each interface is bound to one implementation as a single instance, so the pieces
 * that ask for the same interface work with the same object. They also share one MatchModel,
 * through which state passes between them: the score that the start interactor resets is the one
 * the score provider hands out.
 */
#include "Modules/Match/MatchModuleInstaller.h"

#include "Core/Logger/IULogger.h"
#include "Modules/Match/Interactor/FindMoveInteractor.h"
#include "Modules/Match/Interactor/FinishMatchInteractor.h"
#include "Modules/Match/Interactor/HintInteractor.h"
#include "Modules/Match/Interactor/MatchInfoProvider.h"
#include "Modules/Match/Interactor/MatchInteractor.h"
#include "Modules/Match/Interactor/MoveInteractor.h"
#include "Modules/Match/Interactor/MovePriorityProvider.h"
#include "Modules/Match/Interactor/MoveStreakInteractor.h"
#include "Modules/Match/Interactor/ScoreInfoProvider.h"
#include "Modules/Match/Interactor/StartMatchInteractor.h"
#include "Modules/Match/Interactor/ULoggerMatchLog.h"
#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Model/TableFactory.h"
#include "Modules/Match/Module/EngineRealTimeSource.h"
#include "Modules/Match/Module/MatchModule.h"
#include "Modules/Match/Signal/MovePerformedSignal.h"

#include <vector>

namespace Vantrel::Modules::Match
{
namespace
{
namespace I = Interactor;
namespace M = Model;
using Core::DI::DiContainerExtensions;
} // namespace

// Interfaces bound below but not listed here, such as IMatch or IScoreInfoProvider, stay internal
// to the sub-container.
std::vector<Di::TypeId> MatchModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::IMatchModule>()};
}

// Names the same signal that InstallBindings declares; keep the two in step.
std::vector<Di::TypeId> MatchModuleInstaller::ExposeSignals() const
{
    return {Di::TypeId::Of<Signal::MovePerformedSignal>()};
}

void MatchModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DeclareSignal<Signal::MovePerformedSignal>();
    // Bound as a concrete type, with no interface: the interactors name MatchModel itself in their
    // Dependencies.
    DiContainerExtensions::BindModel<M::MatchModel>(subContainer);

    DiContainerExtensions::Bind<Module::IMatch, I::MatchInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Module::IMatchModule, Module::MatchModule>(subContainer).AsSingle();
    DiContainerExtensions::Bind<M::ITableFactory, M::TableFactory>(subContainer).AsSingle();
    // The engine's classes take their collaborators by reference (tools and tests use them without a
    // container); the container keeps what each refers to alive as long as it.
    DiContainerExtensions::Bind<I::IMoveInteractor, I::MoveInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::IUndoInteractor, I::UndoInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::IHintInteractor, I::HintInteractor>(subContainer).AsSingle();
    // The header for this pair comes in through StartMatchInteractor.h, not through an include of
    // its own here.
    DiContainerExtensions::Bind<Score::Interactor::IScoreInteractor, Score::Interactor::ScoreInteractor>(
        subContainer)
        .AsSingle();
    DiContainerExtensions::Bind<Module::IScoreInfoProvider, I::ScoreInfoProvider>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Module::IMatchInfoProvider, I::MatchInfoProvider>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::IFindMoveInteractor, I::FindMoveInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::MoveCommands::IMoveCommandFactory, I::MoveCommands::MoveCommandFactory>(
        subContainer)
        .AsSingle();
    // Asks for the log and the time source as pointers; their bindings follow further down.
    DiContainerExtensions::Bind<I::IMoveStreakInteractor, I::MoveStreakInteractor>(subContainer).AsSingle();
    // Adapts the game's IULogger, which comes from an ancestor container, to the log interface the
    // engine's classes take.
    DiContainerExtensions::Bind<I::IMatchLog, I::ULoggerMatchLog>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::IMovePriorityProvider, I::MovePriorityProvider>(subContainer).AsSingle();
    // The single instance matters here: it owns the default rules and win condition, and the model
    // holds plain pointers to both. It has to live as long as the model uses them.
    DiContainerExtensions::Bind<I::IStartMatchInteractor, I::StartMatchInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::IFinishMatchInteractor, I::FinishMatchInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<M::IRealTimeSource, Module::EngineRealTimeSource>(subContainer).AsSingle();
}

} // namespace Vantrel::Modules::Match
