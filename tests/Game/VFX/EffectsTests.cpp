/*
 * Checks the pooled score popups and foundation bursts from the request to play until the view is
 * back in its pool. Rig supplies the views through factories that the pools call, and its Run
 * moves scheduler and animators forward by hand, so no test waits on a real clock. A typical test
 * plays through a pool, looks for the view among the scene's active roots, runs past the 0.5 s
 * state and expects nothing active. Effects that cannot play must end as logged errors, not
 * exceptions. The factories capture the Rig by reference, so it has to be declared before the
 * pools.
 */
#include "Extensions/Animator/Async/AsyncStateMachineTrigger.h"
#include "Extensions/ArgumentErrors.h"
#include "Game/VFX/Foundation/FoundationVFXPool.h"
#include "Game/VFX/Score/ScorePool.h"
#include "engine/Animation/AnimationDriver.h"
#include "engine/Animation/AnimatorControllerBuilder.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Text.h"
#include "runtime/Async/FrameScheduler.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game::VFX;
using Engine::Math::Vector2;
using Engine::Math::Vector3;
using Vantrel::Modules::Match::Model::CardSuit;
using Trigger = Extensions::Animator::Async::AsyncStateMachineTrigger;

// Seconds per simulated step. The waits below (0.3 s and 0.7 s) stay well clear of the 0.5 s
// state, so a step more or less from float rounding does not change a result.
constexpr float Frame = 1.0f / 60.0f;

// Idle -> Show (0.5 s, carrying the state trigger "Show") -> Idle; without the state trigger when
// `tagged` is false.
Engine::Animation::AnimatorController Effect(bool tagged = true)
{
    Engine::Animation::AnimatorControllerBuilder builder("Effect");
    builder.Trigger("Show").Layer("Base").State("Idle").State("Show").Length(0.5f);
    if (tagged)
    {
        builder.Behaviour<Trigger>(std::string("Show"));
    }
    // An exit time of 1.0 is one full pass of the state, so with a length of 0.5 s the effect is
    // back in Idle about half a second after the trigger.
    builder.Transition("Idle", "Show").When("Show").Transition("Show", "Idle").ExitTime(1.0f);
    return builder.Build();
}

// Holds what a view needs to live and builds views on demand. Members are destroyed in reverse
// order, so Scene and its animators go before the Driver they were given.
struct Rig
{
    Async::FrameScheduler Scheduler;
    Engine::Animation::AnimationDriver Driver;
    Engine::Scene::Scene Scene;
    TestSupport::RecordingLogger Logger;
    // Read when a view is built, so a change affects later views only; those already in a pool
    // keep their controller.
    bool Tagged = true;

    // Aliases an empty shared_ptr: the result points at Logger but owns nothing and will not
    // delete it. The Rig therefore has to outlive whoever keeps this pointer.
    std::shared_ptr<Vantrel::Core::Logger::IULogger> Log() { return {std::shared_ptr<void>(), &Logger}; }

    Score::ScoreEffectView& ScoreView()
    {
        Engine::Scene::GameObject& object = Scene.CreateObject("ScorePopup");
        auto& animator = object.AddComponent<Engine::Animation::Animator>(Driver);
        animator.SetController(Effect(Tagged));
        auto& text = Scene.CreateObject("Label", &object.GetTransform()).AddComponent<Engine::UI::Text>();
        return object.AddComponent<Score::ScoreEffectView>(animator, text);
    }

    // Builds a burst with one child emitter per entry of `particles`. Four matches the sides of a
    // card; a fifth gives the view an emitter whose index, 4, has no side.
    Foundation::FoundationEffectView& BurstView(int particles = 4)
    {
        Engine::Scene::GameObject& object = Scene.CreateObject("Burst");
        auto& animator = object.AddComponent<Engine::Animation::Animator>(Driver);
        animator.SetController(Effect(Tagged));
        std::vector<Foundation::FoundationEffectView::Particle> sides;
        for (int i = 0; i < particles; ++i)
        {
            Engine::Scene::GameObject& side = Scene.CreateObject("Side", &object.GetTransform());
            sides.push_back(
                {&side.GetTransform(), &side.AddComponent<Engine::Particles::ParticleSystemRenderer>()});
        }
        // Hearts is listed twice to show that the first match wins, and Clubs is left out so that
        // a burst for it fails.
        std::vector<Foundation::FoundationEffectView::SuitMaterial> materials{
            {CardSuit::Hearts, {.Name = "Hearts"}},
            {CardSuit::Spades, {.Name = "Spades"}},
            {CardSuit::Hearts, {.Name = "Second hearts"}},
        };
        // Each view gets its own seed, so two bursts at the same place scatter their emitters
        // differently yet the same way on every run.
        return object.AddComponent<Foundation::FoundationEffectView>(animator, materials, sides,
                                                                     static_cast<std::uint32_t>(Seed++));
    }

    // Moves time in whole steps until at least `seconds` have passed. Within a step the
    // scheduler's Update phase comes before the animators, so work resumed there sees the animator
    // state of the step before.
    void Run(float seconds)
    {
        for (float done = 0.0f; done < seconds; done += Frame)
        {
            Scheduler.AdvanceTime(Frame, Frame);
            Scheduler.RunPhase(Async::FramePhase::Update);
            Driver.Advance(Frame, Frame);
        }
    }

    int Seed = 1;
};

// Finds views on active root objects only. A view resting in its pool is inactive and so is
// skipped; children are not searched.
template <typename TView> std::vector<TView*> Active(Engine::Scene::Scene& scene)
{
    std::vector<TView*> found;
    for (Engine::Scene::GameObject* root : scene.Roots())
    {
        if (root->ActiveSelf())
        {
            for (TView* view : root->GetComponents<TView>())
            {
                found.push_back(view);
            }
        }
    }
    return found;
}

TEST(ScorePoolTests, APopupShowsThePointsHalfACardAboveThePointAndGoesBackWhenItsStateIsLeft)
{
    // Shown is Point raised by 0.925, half of the card height 1.85: for the second case -2.0 +
    // 0.925 = -1.075, with x and z unchanged.
    struct Case
    {
        Vector3 Point;
        int Score;
        Vector3 Shown;
        std::string Text;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, 0, {0.0f, 0.925f, 0.0f}, "+0"},
                          Case{{1.5f, -2.0f, 0.5f}, 25, {1.5f, -1.075f, 0.5f}, "+25"}})
    {
        Rig rig;
        Score::ScorePool pool(rig.Log(),
                              {[&rig]() -> Score::ScoreEffectView& { return rig.ScoreView(); }, 10});
        pool.Play({c.Point, c.Score});

        const auto shown = Active<Score::ScoreEffectView>(rig.Scene);
        ASSERT_EQ(shown.size(), 1u);
        const Vector3 position = shown[0]->GetTransform().Position();
        EXPECT_NEAR(position.x, c.Shown.x, 1e-5f);
        EXPECT_NEAR(position.y, c.Shown.y, 1e-5f);
        EXPECT_NEAR(position.z, c.Shown.z, 1e-5f);
        EXPECT_EQ(shown[0]->Label().GetText(), c.Text);
        // The newest popup is drawn above the others.
        EXPECT_EQ(shown[0]->GetTransform().SiblingIndex(), rig.Scene.Roots().size() - 1);

        // At 0.3 s the 0.5 s state is still playing; the next run brings the total to 0.7 s, past
        // its end.
        rig.Run(0.3f);
        EXPECT_EQ(pool.NumActive(), 1u);
        rig.Run(0.4f);
        EXPECT_EQ(pool.NumActive(), 0u);
        // The pointer is still good here because a returned view is switched off, not destroyed.
        // Text and position must be reset so that the next user of the view starts clean.
        EXPECT_FALSE(shown[0]->GetGameObject().ActiveSelf());
        EXPECT_EQ(shown[0]->Label().GetText(), "");
        EXPECT_EQ(shown[0]->GetTransform().Position(), Vector3(0.0f, 0.0f, 0.0f));
        // Still the initial size: the popup came from the ten views, not from an extra one.
        EXPECT_EQ(pool.NumTotal(), 10u);
    }
}

TEST(ScorePoolTests, MorePopupsAtOnceThanThePoolHoldsGrowItAndAllComeBack)
{
    Rig rig;
    Score::ScorePool pool(rig.Log(), {[&rig]() -> Score::ScoreEffectView& { return rig.ScoreView(); }, 2});
    for (int i = 0; i < 3; ++i)
    {
        pool.Play({{static_cast<float>(i), 0.0f, 0.0f}, 10});
    }
    EXPECT_EQ(pool.NumTotal(), 3u);
    EXPECT_EQ(pool.NumActive(), 3u);
    rig.Run(0.7f);
    EXPECT_EQ(pool.NumActive(), 0u);
    pool.Play({{0.0f, 0.0f, 0.0f}, 10});
    // The view added for the third popup stays in the pool, so this play reuses one and the total
    // does not reach 4.
    EXPECT_EQ(pool.NumTotal(), 3u);
}

TEST(EffectPoolTests, AnEffectThatCannotPlayIsLoggedAndGivenBackWithoutReachingTheCaller)
{
    Rig rig;
    // Without the state trigger on "Show" the effect cannot be followed to its end, which both
    // pools have to treat as a failed play.
    rig.Tagged = false;
    Score::ScorePool scores(rig.Log(), {[&rig]() -> Score::ScoreEffectView& { return rig.ScoreView(); }, 1});
    Foundation::FoundationVFXPool bursts(
        rig.Log(), {[&rig]() -> Foundation::FoundationEffectView& { return rig.BurstView(); }, 1});

    EXPECT_NO_THROW(scores.Play({{0.0f, 0.0f, 0.0f}, 5}));
    EXPECT_NO_THROW(bursts.Play({CardSuit::Hearts, {0.0f, 0.0f}}));
    EXPECT_EQ(scores.NumActive(), 0u);
    EXPECT_EQ(bursts.NumActive(), 0u);
    // One error from each pool.
    EXPECT_EQ(rig.Logger.At(TestSupport::RecordingLogger::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(Active<Score::ScoreEffectView>(rig.Scene).empty());

    // A spawn that fails: no material for the suit.
    rig.Tagged = true;
    // A new pool is needed, since the views of the first two were built while Tagged was false.
    // This one can animate, so the missing material is the only cause of failure.
    Foundation::FoundationVFXPool tagged(
        rig.Log(), {[&rig]() -> Foundation::FoundationEffectView& { return rig.BurstView(); }, 1});
    EXPECT_NO_THROW(tagged.Play({CardSuit::Clubs, {0.0f, 0.0f}}));
    EXPECT_EQ(tagged.NumActive(), 0u);
    // The failed view is kept for later use and not dropped from the pool.
    EXPECT_EQ(tagged.NumTotal(), 1u);
    const auto errors = rig.Logger.At(TestSupport::RecordingLogger::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors.back().find("Clubs"), std::string::npos) << errors.back();
}

TEST(FoundationVFXPoolTests, ABurstPutsOneEmitterOnEachSideOfTheCardInTheSuitsFirstMaterial)
{
    Rig rig;
    Foundation::FoundationVFXPool pool(
        rig.Log(), {[&rig]() -> Foundation::FoundationEffectView& { return rig.BurstView(); }, 10});
    // Two landings in one frame: two views, each with points of its own.
    pool.Play({CardSuit::Hearts, {1.0f, 2.0f}});
    pool.Play({CardSuit::Hearts, {1.0f, 2.0f}});
    const auto bursts = Active<Foundation::FoundationEffectView>(rig.Scene);
    ASSERT_EQ(bursts.size(), 2u);

    // Keeps the first burst's points so that the second can be compared with them.
    std::vector<Vector3> first;
    for (Foundation::FoundationEffectView* burst : bursts)
    {
        EXPECT_EQ(burst->GetTransform().Position(), Vector3(1.0f, 2.0f, 0.0f));
        Engine::Scene::Transform& root = burst->GetTransform();
        ASSERT_EQ(root.ChildCount(), 4u);
        std::vector<Vector3> points;
        for (std::size_t side = 0; side < 4; ++side)
        {
            Engine::Scene::GameObject& emitter = root.GetChild(side).GetGameObject();
            const Vector3 p = emitter.GetTransform().Position();
            points.push_back(p);
            const auto* material =
                emitter.GetComponent<Engine::Particles::ParticleSystemRenderer>()->SharedMaterial();
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(material->Name, "Hearts");
        }
        // Top, right, bottom, left of a card 1.25 by 1.85 centred on (1, 2).
        EXPECT_NEAR(points[0].y, 2.925f, 1e-5f);
        // Half extents are 0.625 and 0.925, so right is 1 + 0.625 = 1.625, bottom 2 - 0.925 =
        // 1.075 and left 1 - 0.625 = 0.375.
        EXPECT_NEAR(points[1].x, 1.625f, 1e-5f);
        EXPECT_NEAR(points[2].y, 1.075f, 1e-5f);
        EXPECT_NEAR(points[3].x, 0.375f, 1e-5f);
        if (first.empty())
        {
            first = points;
        }
        else
        {
            // Along the top side x is the random coordinate while y is fixed, so x is what tells
            // the two bursts apart.
            EXPECT_NE(first[0].x, points[0].x);
        }
    }
    rig.Run(0.7f);
    EXPECT_EQ(pool.NumActive(), 0u);
}

// For each side one coordinate is fixed at the half extent and the other may lie anywhere between
// minus and plus the other half extent. The fixed seed makes the fifty draws repeatable.
TEST(FoundationEffectViewTests, RandomSidePointsLieOnTheirSideAndOtherSidesAreRefused)
{
    std::mt19937 random(7);
    const float w = 0.625f, h = 0.925f;
    for (int draw = 0; draw < 50; ++draw)
    {
        const Vector2 top = Foundation::FoundationEffectView::RandomSideLocalPosition(0, random);
        const Vector2 right = Foundation::FoundationEffectView::RandomSideLocalPosition(1, random);
        const Vector2 bottom = Foundation::FoundationEffectView::RandomSideLocalPosition(2, random);
        const Vector2 left = Foundation::FoundationEffectView::RandomSideLocalPosition(3, random);
        EXPECT_FLOAT_EQ(top.y, h);
        EXPECT_LE(std::abs(top.x), w);
        EXPECT_FLOAT_EQ(right.x, w);
        EXPECT_LE(std::abs(right.y), h);
        EXPECT_FLOAT_EQ(bottom.y, -h);
        EXPECT_LE(std::abs(bottom.x), w);
        EXPECT_FLOAT_EQ(left.x, -w);
        EXPECT_LE(std::abs(left.y), h);
    }
    // The values just outside the valid range 0 to 3.
    for (int side : {-1, 4})
    {
        std::mt19937 untouched(7);
        // Engines compare equal when their states match, so a copy left equal proves that the side
        // was checked before any number was drawn.
        std::mt19937 probe = untouched;
        try
        {
            Foundation::FoundationEffectView::RandomSideLocalPosition(side, probe);
            ADD_FAILURE() << "side " << side << " was accepted";
        }
        catch (const Extensions::ArgumentOutOfRangeError& error)
        {
            EXPECT_EQ(error.ParamName(), "side");
        }
        EXPECT_EQ(probe, untouched) << "a number was drawn for side " << side;
    }
}

TEST(FoundationVFXPoolTests, AFifthEmitterHasNoSideAndTheBurstIsGivenBack)
{
    Rig rig;
    Foundation::FoundationVFXPool pool(
        rig.Log(), {[&rig]() -> Foundation::FoundationEffectView& { return rig.BurstView(5); }, 1});
    // Spades has a material, so the suit is not what fails: emitters 0 to 3 find their sides and
    // index 4 is refused. The logged error has to name the `side` argument.
    pool.Play({CardSuit::Spades, {0.0f, 0.0f}});
    EXPECT_EQ(pool.NumActive(), 0u);
    const auto errors = rig.Logger.At(TestSupport::RecordingLogger::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("side"), std::string::npos) << errors[0];
}
} // namespace
