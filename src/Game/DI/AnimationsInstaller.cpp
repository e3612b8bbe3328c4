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
#include "Game/StartAnimations/InterimDistributionAnimation.h"
#include "Game/StartAnimations/InterimWinAnimation.h"

namespace Vantrel::Game::DI
{
void AnimationsInstaller::InstallBindings()
{
    using namespace CardAnimations;
    Di::DiContainer& container = Container();
    container.Bind<StartAnimations::IDistributionAnimationProvider, StartAnimations::IDistributionAnimation>()
        .To<StartAnimations::InterimDistributionAnimation>()
        .AsSingle();
    container.Bind<ICardShakeAnimation>().To<CardShakeAnimation>().AsCached();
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
    container.Bind<StartAnimations::IWinAnimationProvider>()
        .To<StartAnimations::InterimWinAnimation>()
        .AsSingle();
}
} // namespace Vantrel::Game::DI
