// One frame of a whole deck in flight: 52 card views of the game's card template, each flying to a
// tableau place with the tableau pile's card animation (turning over, moving, lifting and leaning:
// five tweens running per card), advanced by the tween manager; next to the same interpolation of
// the same transforms written as a plain loop. Prints how many times slower the animations are
// (the goal is at most 2x) and the heap allocations of a frame.

#include "Game/CardAnimations/DeskPileCardAnimation.h"
#include "Game/Cards/CardFacade.h"
#include "Game/Cards/CardPool.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/Constants/CardConstants.h"
#include "Modules/Match/Model/CardInfo.h"
#include "app/Scene/CardBuilder.h"
#include "app/Scene/TableAtlases.h"
#include "app/Scene/TableLayers.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/RatioReporter.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Scene.h"
#include "runtime/Tween/Ease.h"
#include "runtime/Tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Engine::Math::Vector2;
using Engine::Math::Vector3;
using Vantrel::Game::Cards::CardFacade;
using Vantrel::Game::Cards::ICardFacade;
using Vantrel::Modules::Match::Model::CardId;
using Vantrel::Modules::Match::Model::CardInfo;

constexpr int Cards = 52;
constexpr float FrameDelta = 1.0f / 60.0f;
// Long enough that every card is still in the first half of its flight when the benchmark ends.
constexpr float FlightSeconds = 1.0e5f;

// 52 face-down cards stacked on a stock, each about to fly face up to its place in one of seven
// tableau piles.
class DeckInFlight
{
  public:
    DeckInFlight()
        : _atlases(App::Scene::LoadTableAtlases(
              std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources", nullptr)),
          _skin(std::make_shared<Vantrel::Game::Cards::Skin::CardSkin>(_atlases.Cards.Sprites(), _log))
    {
        _tweens.SetCapacity(300, 300);
        _layers = App::Scene::DefineTableLayers(_scene.Layers(), _sortingLayers);
        _pile = &_scene.CreateObject("Desk").GetTransform();
        Vantrel::Game::Cards::CardPool pool(
            _skin, {[this]() -> CardFacade& { return App::Scene::BuildCard(_scene, nullptr); }, Cards});
        for (int i = 0; i < Cards; ++i)
        {
            _infos.push_back(std::make_unique<CardInfo>(CardId::FromIndex(i), true,
                                                        Vantrel::Modules::Match::Model::PileId{}));
            CardFacade& card =
                pool.Spawn({_infos.back().get(),
                            &_skin->GetFrontSkinFor(_infos.back()->Id().Rank, _infos.back()->Id().Suit),
                            _skin->GetBackSkin()});
            card.View().SetParent(_pile, false);
            card.View().Transform().SetLocalPosition({4.2f, 6.7f, 0.0f});
            card.View().LocalTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            Flight flight;
            flight.Card = &card;
            flight.Target = {1.4f * static_cast<float>(i % 7) - 4.2f, -0.3f * static_cast<float>(i / 7)};
            _flights.push_back(flight);
        }
    }

    void Animate()
    {
        Vantrel::Game::CardAnimations::DeskPileCardAnimation animation(
            std::shared_ptr<Tween::TweenManager>(std::shared_ptr<void>(), &_tweens));
        for (std::size_t i = 0; i < _flights.size(); ++i)
        {
            Vantrel::Game::CardAnimations::AnimationCardData data;
            data.Card = _flights[i].Card;
            data.Index = static_cast<int>(i);
            data.CardsCount = Cards;
            data.Position = _flights[i].Target;
            data.IsNewCard = true;
            data.PileTransform = _pile;
            data.OverrideDuration = FlightSeconds;
            _flights[i].Card->View().SetCurrentAnimation(animation.CreateAnimation(data), false);
        }
        _tweens.Update(FrameDelta); // every tween captures its start in the first frame
    }

    // The same flight by hand: over the whole flight the inner part turns from 180 to 0 about y, and
    // the root and the inner part move to their places; over the first half the root grows to the
    // lift and leans by the tilt. Each value runs on its own clock and easing, as each tween does.
    void HandFrame()
    {
        using Vantrel::Game::Constants::CardConstants;
        _elapsed += FrameDelta;
        for (Flight& flight : _flights)
        {
            Vantrel::Game::Cards::ICardView& view = flight.Card->View();
            Engine::Scene::Transform& root = view.Transform();
            Engine::Scene::Transform& inner = view.LocalTransform();
            const float flip = Tween::Evaluate(Tween::DefaultEase, _elapsed / FlightSeconds);
            inner.SetLocalEulerAngles({0.0f, 180.0f * (1.0f - flip), 0.0f});
            const float move = Tween::Evaluate(Tween::DefaultEase, _elapsed / FlightSeconds);
            const Vector2 at = flight.From + (flight.Target - flight.From) * move;
            root.SetLocalPosition({at.x, at.y, root.LocalPosition().z});
            const float settle = Tween::Evaluate(Tween::DefaultEase, _elapsed / FlightSeconds);
            const Vector3 innerAt = inner.LocalPosition();
            inner.SetLocalPosition({innerAt.x * (1.0f - settle), innerAt.y * (1.0f - settle), innerAt.z});
            const float lift = Tween::Evaluate(Tween::DefaultEase, _elapsed / (FlightSeconds / 2.0f));
            const float scale = 1.0f + (CardConstants::Animation::ScaleIntensity - 1.0f) * lift;
            root.SetLocalScale({scale, scale, scale});
            const float lean = Tween::Evaluate(Tween::DefaultEase, _elapsed / (FlightSeconds / 2.0f));
            root.SetLocalEulerAngles({0.0f, 0.0f, -CardConstants::Animation::TiltAngle * lean});
        }
    }

    Tween::TweenManager& Tweens() { return _tweens; }
    const void* Data() const { return _flights.data(); }

  private:
    struct Flight
    {
        ICardFacade* Card = nullptr;
        Vector2 From{4.2f, 6.7f};
        Vector2 Target;
    };

    Engine::Diagnostics::EngineLog _log;
    App::Scene::TableAtlases _atlases;
    std::shared_ptr<Vantrel::Game::Cards::Skin::CardSkin> _skin;
    Engine::Rendering::SortingLayers _sortingLayers;
    Tween::TweenManager _tweens;
    Engine::Scene::Scene _scene;
    Lifetime::Subscription _layers;
    Engine::Scene::Transform* _pile = nullptr;
    std::vector<std::unique_ptr<CardInfo>> _infos;
    std::vector<Flight> _flights;
    float _elapsed = 0.0f;
};

void CardAnimationsFrame(benchmark::State& state)
{
    DeckInFlight deck;
    deck.Animate();
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        deck.Tweens().Update(FrameDelta);
        benchmark::DoNotOptimize(deck.Data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(deck.Tweens().ActiveCount());
}
BENCHMARK(CardAnimationsFrame);

void HandWrittenFrame(benchmark::State& state)
{
    DeckInFlight deck;
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        deck.HandFrame();
        benchmark::DoNotOptimize(deck.Data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(HandWrittenFrame);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    RatioReporter reporter("CardAnimationsFrame", "HandWrittenFrame",
                           "52 cards in flight, card animations / hand-written per frame",
                           "goal: at most 2x");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
