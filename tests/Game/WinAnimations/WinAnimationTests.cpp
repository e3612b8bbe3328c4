/*
 * Runs the win animations on a table whose cards lie on the foundations, then tests the trail
 * material and the provider that picks an animation. WinTest builds table and model once per test,
 * and its Run drives scheduler, scene and tweens in a fixed order that stands for a frame.
 * FillShapeTest and ClassicTest each add a factory for their animation, start it with Play and
 * inspect cards, tweens and textures as time passes. A skip ends the two differently: the figure's
 * task completes successfully with the cards hidden, the classic one's is canceled. The provider
 * tests use stub animations and a scripted random source, with no table.
 */
#include "Core/DevOptions/GameOptions.h"
#include "Extensions/PQuery/PList.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/Layout/StdRandomSource.h"
#include "Game/StartAnimations/WinAnimationProvider.h"
#include "Game/TableView.h"
#include "Game/WinAnimations/ClassicWinAnimation.h"
#include "Game/WinAnimations/FillShapeExplodeWinAnimation.h"
#include "Game/WinAnimations/TrailMaterial.h"
#include "Modules/Match/Model/TableFactory.h"
#include "engine/Rendering/IGraphics.h"
#include "engine/Rendering/Image.h"
#include "engine/UI/RawImage.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game;
using Cards::ICardFacade;
using Engine::Math::Vector3;
using Vantrel::Modules::Match::Model::ITable;
using Vantrel::Modules::Match::Model::PileType;
using WinAnimations::WinAnimationType;

// Seconds per simulated step of WinTest::Run.
constexpr float Frame = 1.0f / 60.0f;

// A table with its cards laid out on the foundations, as a won match leaves it.
class WinTest : public testing::Test
{
  protected:
    WinTest()
    {
        std::vector<Piles::IPileFacade*> piles;
        // Output slot that each BuildPile call fills anew; it is copied into `piles` before the
        // next call overwrites it.
        Piles::PileFacade* facade = nullptr;
        for (int i = 0; i < 7; ++i)
        {
            kit.BuildPile<Piles::DeskPileView>({PileType::Desk, i},
                                               {1.5f * static_cast<float>(i) - 4.5f, 0.0f}, &facade);
            piles.push_back(facade);
        }
        // The foundations stand at x = 0, 1.5, 3 and 4.5 with y = 3, so their centre is (2.25, 3),
        // the point that the outline in FillShapeTest surrounds.
        for (int i = 0; i < 4; ++i)
        {
            kit.BuildPile<Piles::FoundationPileView>({PileType::Foundation, i},
                                                     {1.5f * static_cast<float>(i), 3.0f}, &facade);
            piles.push_back(facade);
        }
        kit.BuildPile<Piles::WastePileView>({PileType::Waste, 0}, {-3.0f, 3.0f}, &facade);
        piles.push_back(facade);
        kit.BuildPile<Piles::StockPileView>({PileType::Stock, 0}, {-4.5f, 3.0f}, &facade);
        piles.push_back(facade);
        table = std::make_unique<TableView>(piles, kit.BuildSelection());
        // Has to be set before kit.Pool() is called below.
        kit.PoolSize = 52;
        // Seven cards, each pile written from the bottom up: three, two, one and one. The uneven
        // piles let the tests tell the order within a pile from the order between piles.
        model = Vantrel::Modules::Match::Model::TableFactory().CreateFromLayout(
            Helpers::TableNotation::Parse("F0:AH,2H,3H F1:AS,2S F2:AD F3:AC"));
        // The views are tied to the model's cards first, and the refresh then lays them out as the
        // model says.
        table->RegisterCardViews(kit.Pool().Provide(model->Cards()));
        table->ForceRefresh(*model);
        // The figures take a vibration that records the constant ones.
        Di::DiContainer& figures = kit.Container.CreateSubContainer();
        figures.Bind<Vantrel::Modules::Vibration::Module::IVibrationModule>().FromInstance(
            TestSupport::Borrow<Vantrel::Modules::Vibration::Module::IVibrationModule>(vibration));
        figureInjector = Vantrel::Core::DI::MakeSceneInjector(figures);
    }

    // Steps the frame loop by hand. Tweens move before the late updates, so these see the
    // positions of the current step, and destroyed objects are flushed last, once nothing in the
    // step will use them. The margin of 1e-6 keeps a sum that falls a hair short of `seconds` from
    // adding a step; Run(Frame) makes exactly one.
    void Run(float seconds)
    {
        for (float done = 0.0f; done < seconds - 1e-6f; done += Frame)
        {
            scheduler.AdvanceTime(Frame, Frame);
            kit.Scene.RunStarts();
            kit.Scene.RunUpdates();
            scheduler.RunPhase(Async::FramePhase::Update);
            kit.Tweens.Update(Frame);
            kit.Scene.RunLateUpdates();
            kit.Scene.FlushDestroyed();
        }
    }

    // Index 0 is the bottom card, so Card(0, 2) is the top of the first foundation, 3H. Neither
    // index is checked; they must fit the layout in the constructor.
    ICardFacade& Card(int foundation, int index)
    {
        return *table->FoundationPiles()[static_cast<std::size_t>(foundation)]
                    ->View()
                    .AllCards()[static_cast<std::size_t>(index)];
    }

    // Ignores the typed vibrations and stores each constant one as {amplitude, frequency,
    // duration, platform}, with the platform turned into a float so that a call can be compared as
    // one vector.
    class RecordingVibration final : public Vantrel::Modules::Vibration::Module::IVibrationModule
    {
      public:
        void Play(Vantrel::Modules::Vibration::Model::VibrationType,
                  Vantrel::Modules::Vibration::Model::Platform) override
        {
        }
        void PlayConstant(float amplitude, float frequency, float duration,
                          Vantrel::Modules::Vibration::Model::Platform platform) override
        {
            Constant.push_back({amplitude, frequency, duration, static_cast<float>(platform)});
        }
        std::vector<std::vector<float>> Constant;
    };

    // Destruction runs from the bottom up: model and table go before the kit whose piles and scene
    // they use, and the scheduler goes last.
    Async::FrameScheduler scheduler;
    TestSupport::TableTestKit kit;
    RecordingVibration vibration;
    std::unique_ptr<TableView> table;
    std::unique_ptr<ITable> model;
    Engine::Scene::Scene::Injector figureInjector;
};

// ---- The figure that fills and explodes ------------------------------------------------------

class FillShapeTest : public WinTest
{
  protected:
    // Swaps the scene's injector just for the creation of the figure, so that the component gets
    // the recording vibration, then puts the kit's own back. The object is left inactive because
    // Play is what switches it on.
    WinAnimations::FillShapeExplodeWinAnimation& Figure(std::vector<Vector3> waypoints)
    {
        kit.Scene.SetInjector(figureInjector);
        Engine::Scene::GameObject& object = kit.Scene.CreateObject("Heart");
        auto& figure = object.AddComponent<WinAnimations::FillShapeExplodeWinAnimation>(
            WinAnimations::WinPath{std::move(waypoints), Tween::PathType::Linear}, WinAnimationType::Heart,
            3u);
        object.SetActive(false);
        kit.Scene.SetInjector(Vantrel::Core::DI::MakeSceneInjector(kit.Container));
        return figure;
    }

    // A square outline round the foundations' centre (2.25, 3): its first point is the nearest.
    static std::vector<Vector3> Square()
    {
        // The start lies 1.0 from the centre and the corners about 1.41. From the middle of the
        // lower side the points run right, up, left and down, so the outline covers x from 1.25 to
        // 3.25 and y from 2 to 4.
        return {{2.25f, 2.0f, 0.0f},
                {3.25f, 2.0f, 0.0f},
                {3.25f, 4.0f, 0.0f},
                {1.25f, 4.0f, 0.0f},
                {1.25f, 2.0f, 0.0f}};
    }
};

TEST_F(FillShapeTest, TheCardsCircleTheOutlineThenFlyOutAndThePlayEndsAfterBothParts)
{
    auto& figure = Figure(Square());
    Async::Task<> play = figure.Play(*table, {});
    // Checked before any Run: activation, sound, vibration and draw order are all in place when
    // Play returns its task.
    EXPECT_TRUE(figure.GetGameObject().ActiveSelf());
    EXPECT_EQ(kit.Audio.Played, (std::vector<std::pair<std::string, std::string>>{{"win_game", "Game"}}));
    ASSERT_EQ(vibration.Constant.size(), 1u);
    // Amplitude 0.5, frequency 0, duration 4 s, and 1 as the platform's numeric value.
    EXPECT_EQ(vibration.Constant[0], (std::vector<float>{0.5f, 0.0f, 4.0f, 1.0f}));
    // The first foundation's cards lie above the second's, each pile's top card above its lower ones.
    EXPECT_GT(Card(0, 2).View().Order(), Card(0, 0).View().Order());
    EXPECT_GT(Card(0, 0).View().Order(), Card(1, 1).View().Order());

    Run(3.0f);
    // Every card is on the outline's square by now.
    for (ICardFacade* card : table->Cards())
    {
        const auto p = card->View().Position();
        // A card passes if it is within 0.02 of one of the four lines that carry the square's
        // sides.
        const bool onEdge = std::abs(p.x - 1.25f) < 0.02f || std::abs(p.x - 3.25f) < 0.02f ||
                            std::abs(p.y - 2.0f) < 0.02f || std::abs(p.y - 4.0f) < 0.02f;
        EXPECT_TRUE(onEdge) << card->Info().Id().ToString() << " at " << p.x << ", " << p.y;
    }
    EXPECT_FALSE(play.IsCompleted());
    Run(1.1f);
    // The second part: every card rises and falls below the screen (y = -5 at the camera).
    Run(2.5f);
    // By now 3.0 + 1.1 + 2.5 = 6.6 s have been played in all.
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(figure.GetGameObject().ActiveSelf());
    for (ICardFacade* card : table->Cards())
    {
        EXPECT_LT(card->View().Position().y, -5.0f) << card->Info().Id().ToString();
        // A normal end leaves the cards opaque and merely out of view; hiding them through alpha
        // belongs to the skip.
        EXPECT_EQ(card->View().Alpha(), 1.0f);
    }
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}

TEST_F(FillShapeTest, ASkipDuringTheFirstPartHidesEveryCardAndCompletesAtOnce)
{
    auto& figure = Figure(Square());
    Async::CancellationTokenSource skip;
    Async::Task<> play = figure.Play(*table, skip.Token());
    Run(1.0f);
    skip.Cancel();
    // No Run comes between Cancel and this check, so the skip has to finish inside the Cancel
    // call. It counts as success, not as a canceled task.
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(figure.GetGameObject().ActiveSelf());
    for (ICardFacade* card : table->Cards())
    {
        EXPECT_EQ(card->View().Alpha(), 0.0f) << card->Info().Id().ToString();
    }
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}

TEST_F(FillShapeTest, ASkipAfterTheEndHidesNothingAndAnOutlineWithoutPointsIsRefused)
{
    auto& figure = Figure(Square());
    Async::CancellationTokenSource skip;
    Async::Task<> play = figure.Play(*table, skip.Token());
    // Longer than the 6.6 s in which the full play is known to end from the test above.
    Run(7.0f);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    skip.Cancel();
    // The late cancel must no longer reach the cards; had the skip still been in force, alpha
    // would be 0 here.
    EXPECT_EQ(Card(0, 0).View().Alpha(), 1.0f);

    auto& empty = Figure({});
    Async::Task<> refused = empty.Play(*table, {});
    ASSERT_TRUE(refused.IsCompleted());
    // Play does not throw at the call. The error is stored in the task and comes out of GetResult,
    // and the figure must not stay active after it.
    EXPECT_THROW(refused.GetResult(), std::out_of_range);
    EXPECT_FALSE(empty.GetGameObject().ActiveSelf());
}

// ---- The classic animation ---------------------------------------------------------------------

// Graphics that keep the temporary textures' books and every pass's textures.
class RecordingGraphics final : public Engine::Rendering::IGraphics
{
  public:
    Engine::Rendering::TextureId GetTemporary(Engine::Rendering::PixelSize) override
    {
        // Ids count up and are not reused, so a texture given back cannot be mistaken for a later
        // one.
        const Engine::Rendering::TextureId texture = _next++;
        InUse.insert(texture);
        return texture;
    }
    void ReleaseTemporary(Engine::Rendering::TextureId texture) override
    {
        // Giving back an id twice, or one never handed out, throws, which turns a bookkeeping
        // error into a test failure.
        if (InUse.erase(texture) == 0)
        {
            throw std::invalid_argument("not in use");
        }
    }
    void RenderCamera(Engine::Rendering::Camera&) override { ++Renders; }
    void Blit(Engine::Rendering::TextureId source, Engine::Rendering::TextureId destination,
              Engine::Rendering::IBlitMaterial&) override
    {
        // The global texture is read at the moment of the blit, because the animation may bind
        // another one before the next pass.
        Passes.push_back({source, destination, GlobalTexture(WinAnimations::TrailMaterial::DestinationName)});
    }
    void SetGlobalTexture(std::string name, Engine::Rendering::TextureId texture) override
    {
        // Binding NoTexture removes the entry, so an empty Globals means that every name has been
        // unbound.
        if (texture == Engine::Rendering::NoTexture)
        {
            Globals.erase(name);
        }
        else
        {
            Globals[name] = texture;
        }
    }
    Engine::Rendering::TextureId GlobalTexture(std::string_view name) const override
    {
        const auto it = Globals.find(std::string(name));
        return it == Globals.end() ? Engine::Rendering::NoTexture : it->second;
    }

    // Read is the texture bound under the trail material's global name during the pass, that is,
    // the earlier result the pass builds on.
    struct Pass
    {
        Engine::Rendering::TextureId Source, Destination, Read;
    };
    std::set<Engine::Rendering::TextureId> InUse;
    std::map<std::string, Engine::Rendering::TextureId> Globals;
    std::vector<Pass> Passes;
    int Renders = 0;

  private:
    Engine::Rendering::TextureId _next = 1;
};

// Outlives the table's scene, whose last flush lets a running animation give its textures back.
struct GraphicsHolder
{
    RecordingGraphics graphics;
};

// The order of the bases matters. GraphicsHolder is built first and destroyed last, so `graphics`
// is still alive when WinTest tears down the scene and textures are released. With the bases
// swapped, that release would reach a destroyed object.
class ClassicTest : protected GraphicsHolder, public WinTest
{
  protected:
    WinAnimations::ClassicWinAnimation& Classic()
    {
        // Declared first, so the batch closes only on return, when the object is fully assembled
        // and already switched off.
        Engine::Scene::Scene::CallbackBatch batch(kit.Scene);
        Engine::Scene::GameObject& object = kit.Scene.CreateObject("Classic");
        auto& image =
            kit.Scene.CreateObject("Trail", &object.GetTransform()).AddComponent<Engine::UI::RawImage>();
        Engine::Scene::GameObject& cameraObject =
            kit.Scene.CreateObject("OverlayCamera", &object.GetTransform());
        auto& overlay = cameraObject.AddComponent<Engine::Rendering::Camera>(kit.Screen, 5.0f);
        auto& classic = object.AddComponent<WinAnimations::ClassicWinAnimation>(
            WinAnimations::ClassicWinAnimation::Settings{
                .FullDuration = 28.0f,
                .SkippableDuration = 5.0f,
                .Type = WinAnimationType::Star,
                .Path = {{{1.0f, 1.0f, 0.0f}, {3.0f, -12.0f, 0.0f}}, Tween::PathType::Linear}},
            image, overlay, nullptr, &graphics);
        object.SetActive(false);
        return classic;
    }

    // Counts the direct children named "WinPath". The animation keeps one for each card under way,
    // so the number shows how many paths have not ended yet.
    std::size_t PathCopies(const WinAnimations::ClassicWinAnimation& classic) const
    {
        std::size_t count = 0;
        for (Engine::Scene::Transform* child : classic.GetTransform().Children())
        {
            count += child->GetGameObject().Name() == "WinPath" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ClassicTest, CardsLeaveTheFoundationsTopFirstHalfASecondApartAndTheTrailNeverReadsWhatItWrites)
{
    auto& classic = Classic();
    // Taken before Play, which starts to move this card.
    const Vector3 start = Card(0, 2).View().Transform().Position();
    Async::Task<> play = classic.Play(*table, {});
    EXPECT_TRUE(classic.GetGameObject().ActiveSelf());
    EXPECT_EQ(graphics.InUse.size(), 3u);
    // The first foundation's top card goes first, on the animation's layer with everything below it.
    EXPECT_EQ(Card(0, 2).View().Transform().GetGameObject().Layer(), 9);
    EXPECT_EQ(Card(0, 2).View().LocalTransform().GetGameObject().Layer(), 9);
    // Half a second has to pass before the second card leaves, so it is still on its old layer.
    EXPECT_EQ(Card(0, 1).View().Transform().GetGameObject().Layer(), TestSupport::TableTestKit::CardsLayer);
    Run(1.0f);
    // Along the path from where it lay: by 1 s it has passed the first waypoint.
    const Vector3 moved = Card(0, 2).View().Transform().Position();
    EXPECT_GT(moved.x, start.x + 1.0f);
    EXPECT_LT(moved.y, start.y);
    EXPECT_EQ(Card(0, 1).View().Transform().GetGameObject().Layer(), 9);
    EXPECT_EQ(Card(0, 0).View().Transform().GetGameObject().Layer(), 9);
    // Departures fall at 0, 0.5, 1.0, 1.5 and 2.0 s. At 1.7 s the fourth card, Card(1, 1), is on
    // its way and the fifth, Card(1, 0), is still waiting.
    Run(0.7f);
    EXPECT_EQ(Card(1, 1).View().Transform().GetGameObject().Layer(), 9);
    EXPECT_EQ(Card(1, 0).View().Transform().GetGameObject().Layer(), TestSupport::TableTestKit::CardsLayer);
    Run(0.5f);
    // Five cards have left; the first one's path has ended and its copy is gone.
    EXPECT_EQ(PathCopies(classic), 4u);

    ASSERT_GT(graphics.Passes.size(), 10u);
    // The camera is rendered once for each blit.
    EXPECT_EQ(graphics.Renders, static_cast<int>(graphics.Passes.size()));
    for (std::size_t i = 0; i < graphics.Passes.size(); ++i)
    {
        const auto& pass = graphics.Passes[i];
        EXPECT_NE(pass.Read, pass.Destination) << "pass " << i;
        EXPECT_NE(pass.Source, pass.Destination) << "pass " << i;
        if (i > 0)
        {
            // Each pass builds on the result of the one before. As it may not write to the texture
            // it reads, the results have to alternate between textures.
            EXPECT_EQ(pass.Read, graphics.Passes[i - 1].Destination) << "pass " << i;
        }
    }
    EXPECT_EQ(classic.ShownTexture(), graphics.Passes.back().Destination);
    EXPECT_FALSE(play.IsCompleted());
}

TEST_F(ClassicTest, ASkipEndsItAsTheNormalEndDoesAndNothingOfItIsLeft)
{
    // Both ways of ending are put through the same checks on one table, so anything left by the
    // first round would also disturb the second.
    for (const bool skip : {true, false})
    {
        auto& classic = Classic();
        Async::CancellationTokenSource source;
        Async::Task<> play = classic.Play(*table, source.Token());
        // At 1.2 s three cards have left (0, 0.5 and 1.0 s) and four are still waiting. The other
        // run lasts 56 s, twice the FullDuration of 28 s.
        Run(skip ? 1.2f : 56.0f);
        if (skip)
        {
            source.Cancel();
            EXPECT_TRUE(play.IsCanceled());
            // The cards not sent stay on their foundations.
            EXPECT_EQ(Card(3, 0).View().Transform().Parent(),
                      &table->FoundationPiles()[3]->View().AllCards()[0]->View().Transform().Parent()[0]);
        }
        else
        {
            EXPECT_TRUE(play.IsCompletedSuccessfully());
        }
        // One more step, whose final flush removes objects that were marked for destruction as the
        // animation ended.
        Run(Frame);
        EXPECT_FALSE(classic.GetGameObject().ActiveSelf()) << skip;
        EXPECT_TRUE(graphics.InUse.empty()) << skip;
        EXPECT_TRUE(graphics.Globals.empty()) << skip;
        EXPECT_EQ(PathCopies(classic), 0u) << skip;
        EXPECT_EQ(kit.Tweens.ActiveCount(), 0u) << skip;
        for (ICardFacade* card : table->Cards())
        {
            // A card's outer and inner objects are checked apart, as the animation moves both to
            // its own layer and has to restore each.
            EXPECT_EQ(card->View().Transform().GetGameObject().Layer(),
                      TestSupport::TableTestKit::CardsLayer);
            EXPECT_EQ(card->View().LocalTransform().GetGameObject().Layer(), 0);
        }
        // Further frames must not add a pass, which shows that drawing has stopped and is not just
        // hidden.
        const std::size_t passes = graphics.Passes.size();
        Run(1.0f);
        EXPECT_EQ(graphics.Passes.size(), passes) << "the overlay drew after the end";
        // Lays the cards out on the foundations again, since the next round has to start from the
        // same table.
        table->ForceRefresh(*model);
    }
}

TEST(TrailMaterialTests, ANewPictureLiesOverThePreviousResultWhoseAlphaFades)
{
    using Engine::Rendering::Image;
    using Engine::Rendering::Rgba8;
    // The fade of 128 roughly halves the previous alpha: 200 * 128 / 255 gives 100, the value
    // expected where the new picture is empty.
    WinAnimations::TrailMaterial material(128);
    Image source(3, 1, {0, 0, 0, 0});
    source.SetPixel(0, 0, {255, 0, 0, 255});
    source.SetPixel(1, 0, {0, 0, 255, 128});
    Image previous(3, 1, {0, 255, 0, 200});
    // Whatever the destination held before does not count.
    Image destination(3, 1, {9, 9, 9, 9});
    material.Apply(source, destination, {{"_destination", previous}});
    EXPECT_EQ(destination.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    const Rgba8 mixed = destination.GetPixel(1, 0);
    // Only alpha is checked exactly; for the blended colour it is enough that both blue and green
    // clearly show.
    EXPECT_GT(mixed.B, 100);
    EXPECT_GT(mixed.G, 60);
    // The new alpha plus the faded one seen through what remains: 100 * 127 / 255 is 49 in
    // integers, so 128 + 49 = 177.
    EXPECT_EQ(mixed.A, 128 + 100 * 127 / 255);
    EXPECT_EQ(destination.GetPixel(2, 0), (Rgba8{0, 255, 0, 100}));
    // Without a previous result the picture is copied.
    Image alone(3, 1, {9, 9, 9, 9});
    material.Apply(source, alone, {});
    // The source is fully transparent here, so the old 9s have to be overwritten with zeros and
    // not blended.
    EXPECT_EQ(alone.GetPixel(2, 0), (Rgba8{0, 0, 0, 0}));
}

// ---- The provider ------------------------------------------------------------------------------

class FixedAnimation final : public StartAnimations::IWinAnimation
{
  public:
    explicit FixedAnimation(WinAnimationType type) : _type(type) {}
    float FullDuration() const override { return 1.0f; }
    float SkippableDuration() const override { return 1.0f; }
    WinAnimationType Type() const override { return _type; }
    // Completes at once and leaves the table alone; the provider tests look only at which object
    // is picked.
    Async::Task<> Play(ITableView&, Async::CancellationToken) override
    {
        return Async::Task<>::CompletedTask();
    }

  private:
    WinAnimationType _type;
};

// Returns Next as long as it is below the bound and 0 otherwise, and records each bound. With Next
// = 2, a bound of 3 gives 2 and a bound of 2 gives 0.
class ScriptedRandom final : public Layout::IRandomSource
{
  public:
    int Range(int bound) override
    {
        Bounds.push_back(bound);
        return Next < bound ? Next : 0;
    }
    int Next = 0;
    std::vector<int> Bounds;
};

TEST(WinAnimationProviderTests, PicksNeverRepeatThePreviousOneAndTheFirstMayBeAny)
{
    auto heart = std::make_shared<FixedAnimation>(WinAnimationType::Heart);
    auto star = std::make_shared<FixedAnimation>(WinAnimationType::Star);
    auto crown = std::make_shared<FixedAnimation>(WinAnimationType::Crown);
    auto random = std::make_shared<ScriptedRandom>();
    StartAnimations::WinAnimationProvider provider({heart, star, crown}, random);
    random->Next = 2;
    // Results are compared by address, so it is the registered object itself that must come back,
    // not a copy or another one of the same type.
    EXPECT_EQ(&provider.Provide(), crown.get());
    // Each pick moves to the last place, which the next draw leaves out: [heart, star, crown], then
    // [crown, star, heart], then [heart, star, crown].
    random->Next = 0;
    EXPECT_EQ(&provider.Provide(), heart.get());
    EXPECT_EQ(&provider.Provide(), crown.get());
    // The first draw covers all three; each later one covers two, because the last place holds the
    // previous pick.
    EXPECT_EQ(random->Bounds, (std::vector<int>{3, 2, 2}));

    // With two, the picks alternate strictly whatever the draws.
    StartAnimations::WinAnimationProvider two({heart, star}, std::make_shared<Layout::StdRandomSource>(5u));
    const StartAnimations::IWinAnimation* last = &two.Provide();
    // Leaving out the previous pick of two leaves a single candidate, so the random source has no
    // say after the first pick.
    for (int i = 0; i < 20; ++i)
    {
        const StartAnimations::IWinAnimation* next = &two.Provide();
        EXPECT_NE(next, last);
        last = next;
    }
    // With one, always that one; with none, an error.
    StartAnimations::WinAnimationProvider one({star}, random);
    EXPECT_EQ(&one.Provide(), star.get());
    // A lone animation is the exception to the rule against repeats: leaving it out would leave
    // nothing to draw from.
    EXPECT_EQ(&one.Provide(), star.get());
    StartAnimations::WinAnimationProvider none({}, random);
    EXPECT_THROW(none.Provide(), std::out_of_range);
}

// The options object is not passed to the provider, yet its settings steer the picks, so it has to
// be in place before Provide is called. A forced type skips the draw and may repeat.
TEST(WinAnimationProviderTests, TheDeveloperOptionForcesAFigureThatExistsAndOtherwiseTheDrawDecides)
{
    Vantrel::Core::DevOptions::GameOptions options(nullptr, nullptr, nullptr, nullptr);
    auto heart = std::make_shared<FixedAnimation>(WinAnimationType::Heart);
    auto star = std::make_shared<FixedAnimation>(WinAnimationType::Star);
    auto random = std::make_shared<ScriptedRandom>();
    StartAnimations::WinAnimationProvider provider({heart, star}, random);
    options.SetUseCustomWinAnimation(true);
    options.SetWinAnimationType(WinAnimationType::Star);
    EXPECT_EQ(&provider.Provide(), star.get());
    EXPECT_EQ(&provider.Provide(), star.get());
    // No bound was recorded, so the forced picks did not use the random source at all.
    EXPECT_TRUE(random->Bounds.empty());

    // No Crown is registered, so the option cannot be met and the provider falls back to the draw.
    options.SetWinAnimationType(WinAnimationType::Crown);
    random->Next = 0;
    EXPECT_EQ(&provider.Provide(), heart.get());
    // The bound is 2 and not 1: the forced picks of star did not count as a previous pick, so
    // neither animation is left out.
    EXPECT_EQ(random->Bounds, (std::vector<int>{2}));
}
} // namespace
