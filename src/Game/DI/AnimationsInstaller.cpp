/*
 * Registers the table's animation services in the container. Most bindings name a class for the
 * container to build, while the win animations are existing scene objects that it only points to.
 * The pile animations share a single interface and are told apart by the class that asks for one.
 */
#include "Game/DI/AnimationsInstaller.h"

#include "Game/CardAnimations/CardShakeAnimation.h"
#include "Game/CardAnimations/DeskPileCardAnimation.h"
#include "Game/CardAnimations/FoundationPileCardAnimation.h"
#include "Game/CardAnimations/SelectionPileCardAnimation.h"
#include "Game/CardAnimations/StockPileCardAnimation.h"
#include "Game/CardAnimations/WastePileCardAnimation.h"
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/SelectionPile.h"
#include "Game/Piles/StockPileView.h"
#include "Game/Piles/WastePileView.h"
#include "Game/StartAnimations/DistributionAnimationProvider.h"
#include "Game/StartAnimations/FlyInOpenStartAnimation.h"
#include "Game/StartAnimations/WinAnimationProvider.h"

#include <memory>

namespace Vantrel::Game::DI
{
// Static and given its container, so it can be called without an installer or any scene objects.
void AnimationsInstaller::BindCardAnimations(Di::DiContainer& container)
{
    using namespace CardAnimations;
    container.Bind<ICardShakeAnimation>().To<CardShakeAnimation>().AsCached();
    // The five bindings of IPileCardAnimation differ in their WhenInjectedInto condition. A new
    // pile class that takes this interface needs a binding here too, since none of these
    // conditions names it.
    container.Bind<IPileCardAnimation>()
        .To<StockPileCardAnimation>()
        .AsCached()
        .WhenInjectedInto<Piles::StockPileView>();
    container.Bind<IPileCardAnimation>()
        .To<WastePileCardAnimation>()
        .AsCached()
        .WhenInjectedInto<Piles::WastePileView>();
    container.Bind<IPileCardAnimation>()
        .To<SelectionPileCardAnimation>()
        .AsCached()
        .WhenInjectedInto<Piles::SelectionPile>();
    container.Bind<IPileCardAnimation>()
        .To<DeskPileCardAnimation>()
        .AsCached()
        .WhenInjectedInto<Piles::DeskPileView>();
    container.Bind<IPileCardAnimation>()
        .To<FoundationPileCardAnimation>()
        .AsCached()
        .WhenInjectedInto<Piles::FoundationPileView>();
}

void AnimationsInstaller::InstallBindings()
{
    Di::DiContainer& container = Container();
    container.Bind<StartAnimations::IDistributionAnimation>()
        .To<StartAnimations::FlyInOpenStartAnimation>()
        .AsCached();
    container.Bind<StartAnimations::IDistributionAnimationProvider>()
        .To<StartAnimations::DistributionAnimationProvider>()
        .AsSingle();
    BindCardAnimations(container);
    // The scene owns the win animations; the container only refers to them.
    for (StartAnimations::IWinAnimation* animation : _scene.WinAnimations)
    {
        // The empty owner makes a shared_ptr that points to the animation but never deletes it,
        // and holding a copy does not keep the animation alive. Each animation gets its own
        // binding, in vector order; an empty vector adds none.
        container.Bind<StartAnimations::IWinAnimation>().FromInstance(
            std::shared_ptr<StartAnimations::IWinAnimation>(std::shared_ptr<void>(), animation));
    }
    container.Bind<StartAnimations::IWinAnimationProvider>()
        .To<StartAnimations::WinAnimationProvider>()
        .AsSingle();
}
} // namespace Vantrel::Game::DI
