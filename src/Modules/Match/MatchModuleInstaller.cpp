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

#include <memory>
#include <utility>
#include <vector>

namespace Vantrel::Modules::Match
{
namespace
{
namespace I = Interactor;
namespace M = Model;
using Core::DI::DiContainerExtensions;

// The engine's classes take their collaborators by reference, so that tools and tests use them without a
// container. Bound here, each object is made together with shared handles on what it refers to, which
// keep those alive as long as the object.
template <typename T> class Holding
{
  public:
    template <typename TMake>
    Holding(std::vector<std::shared_ptr<const void>> dependencies, TMake make)
        : _dependencies(std::move(dependencies)), Object(make())
    {
    }

  private:
    std::vector<std::shared_ptr<const void>> _dependencies;

  public:
    T Object;
};

template <typename T, typename TMake>
std::shared_ptr<T> MakeHolding(std::vector<std::shared_ptr<const void>> dependencies, TMake make)
{
    auto holding = std::make_shared<Holding<T>>(std::move(dependencies), std::move(make));
    return std::shared_ptr<T>(holding, &holding->Object);
}
} // namespace

std::vector<Di::TypeId> MatchModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::IMatchModule>()};
}

std::vector<Di::TypeId> MatchModuleInstaller::ExposeSignals() const
{
    return {Di::TypeId::Of<Signal::MovePerformedSignal>()};
}

void MatchModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DeclareSignal<Signal::MovePerformedSignal>();
    DiContainerExtensions::BindModel<M::MatchModel>(subContainer);

    DiContainerExtensions::Bind<Module::IMatch, I::MatchInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Module::IMatchModule, Module::MatchModule>(subContainer).AsSingle();
    DiContainerExtensions::Bind<M::ITableFactory, M::TableFactory>(subContainer).AsSingle();
    subContainer.Bind<I::IMoveInteractor>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto& c = context.Container();
                auto model = c.Resolve<M::MatchModel>();
                auto commands = c.Resolve<I::MoveCommands::IMoveCommandFactory>();
                auto find = c.Resolve<I::IFindMoveInteractor>();
                auto score = c.Resolve<Score::Interactor::IScoreInteractor>();
                auto streak = c.Resolve<I::IMoveStreakInteractor>();
                auto clock = c.Resolve<M::IRealTimeSource>();
                return MakeHolding<I::MoveInteractor>(
                    {model, commands, find, score, streak, clock},
                    [&] { return I::MoveInteractor(*model, *commands, *find, *score, *streak, *clock); });
            })
        .AsSingle();
    subContainer.Bind<I::IUndoInteractor>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto& c = context.Container();
                auto model = c.Resolve<M::MatchModel>();
                auto score = c.Resolve<Score::Interactor::IScoreInteractor>();
                auto clock = c.Resolve<M::IRealTimeSource>();
                return MakeHolding<I::UndoInteractor>({model, score, clock}, [&]
                                                      { return I::UndoInteractor(*model, *score, *clock); });
            })
        .AsSingle();
    subContainer.Bind<I::IHintInteractor>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto& c = context.Container();
                auto model = c.Resolve<M::MatchModel>();
                auto find = c.Resolve<I::IFindMoveInteractor>();
                auto priorities = c.Resolve<I::IMovePriorityProvider>();
                return MakeHolding<I::HintInteractor>(
                    {model, find, priorities}, [&] { return I::HintInteractor(*model, *find, *priorities); });
            })
        .AsSingle();
    subContainer.Bind<Score::Interactor::IScoreInteractor>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto model = context.Container().Resolve<M::MatchModel>();
                return MakeHolding<Score::Interactor::ScoreInteractor>(
                    {model}, [&] { return Score::Interactor::ScoreInteractor(*model); });
            })
        .AsSingle();
    DiContainerExtensions::Bind<Module::IScoreInfoProvider, I::ScoreInfoProvider>(subContainer).AsSingle();
    DiContainerExtensions::Bind<Module::IMatchInfoProvider, I::MatchInfoProvider>(subContainer).AsSingle();
    subContainer.Bind<I::IFindMoveInteractor>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto& c = context.Container();
                auto model = c.Resolve<M::MatchModel>();
                auto priorities = c.Resolve<I::IMovePriorityProvider>();
                return MakeHolding<I::FindMoveInteractor>(
                    {model, priorities}, [&] { return I::FindMoveInteractor(*model, *priorities); });
            })
        .AsSingle();
    DiContainerExtensions::Bind<I::MoveCommands::IMoveCommandFactory, I::MoveCommands::MoveCommandFactory>(
        subContainer)
        .AsSingle();
    subContainer.Bind<I::IMoveStreakInteractor>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto& c = context.Container();
                auto model = c.Resolve<M::MatchModel>();
                auto clock = c.Resolve<M::IRealTimeSource>();
                auto log = std::make_shared<I::ULoggerMatchLog>(c.Resolve<Core::Logger::IULogger>());
                return MakeHolding<I::MoveStreakInteractor>(
                    {model, clock, log},
                    [&] { return I::MoveStreakInteractor(*model, log.get(), clock.get()); });
            })
        .AsSingle();
    subContainer.Bind<I::IMovePriorityProvider>()
        .FromMethod(
            [](const Di::InjectContext& context)
            {
                auto model = context.Container().Resolve<M::MatchModel>();
                return MakeHolding<I::MovePriorityProvider>({model},
                                                            [&] { return I::MovePriorityProvider(*model); });
            })
        .AsSingle();
    DiContainerExtensions::Bind<I::IStartMatchInteractor, I::StartMatchInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<I::IFinishMatchInteractor, I::FinishMatchInteractor>(subContainer).AsSingle();
    DiContainerExtensions::Bind<M::IRealTimeSource, Module::EngineRealTimeSource>(subContainer).AsSingle();
}

} // namespace Vantrel::Modules::Match
