/*
 * Checks the tweens that write to a scene transform, a fade that goes through a getter and setter,
 * and what becomes of tweens whose object is destroyed. Each test builds its own Table, starts
 * tweens in that table's manager and advances them by calling Update with a number of seconds, so
 * the results depend on no clock or game loop. The card hangs under an offset pile, so mixing up
 * local and world space shows in the numbers.
 */
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/TweenSceneBinding.h"
#include "runtime/Tween/Sequence.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using Engine::Math::Vector2;
using Engine::Math::Vector3;
using Engine::Tween::RotateMode;
using Tween::Ease;

// Compares each component within 1e-4, because eased and space-converted values carry float
// rounding; the label tells which table row failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

// Member order matters here: members are initialised from top to bottom, so the scene must come
// before the objects made in it, and the pile before the card that takes its transform as parent.
// With the positions set below, the card starts at world (11, 22, -1.5).
struct Table
{
    Engine::Scene::Scene scene;
    Tween::TweenManager manager;
    Engine::Scene::GameObject& pile = scene.CreateObject("Pile");
    Engine::Scene::GameObject& card = scene.CreateObject("Card", &pile.GetTransform());

    Table()
    {
        pile.GetTransform().SetLocalPosition({10.0f, 20.0f, -1.0f});
        card.GetTransform().SetLocalPosition({1.0f, 2.0f, -0.5f});
    }
};

TEST(TransformTweensTests, MovesInLocalAndWorldSpace)
{
    struct Case
    {
        std::string name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each gets the fresh Table of its own row.
        Tween::Tweener (*start)(Table&);
        Vector3 local; // the card's local position at the end
    };
    // The world rows aim at a world point but expect the local one, which is the target minus the
    // pile's (10, 20, -1): (3, 4, 5) becomes (-7, -16, 6). The 2D world row keeps world z at -1.5,
    // which is still -0.5 locally. Snapping rounds (3.4, 4.6) to (3, 5) in world space, hence (-7,
    // -15).
    const Case cases[] = {
        {"local 3D",
         [](Table& t) {
             return Engine::Tween::TweenLocalMove(t.manager, t.card.GetTransform(), {3, 4, 5}, 1);
         },
         {3.0f, 4.0f, 5.0f}},
        {"local 2D keeps local z",
         [](Table& t) {
             return Engine::Tween::TweenLocalMove2d(t.manager, t.card.GetTransform(), {3, 4}, 1);
         },
         {3.0f, 4.0f, -0.5f}},
        {"world 3D",
         [](Table& t) {
             return Engine::Tween::TweenMove(t.manager, t.card.GetTransform(), {3, 4, 5}, 1);
         },
         {-7.0f, -16.0f, 6.0f}},
        {"world 2D keeps world z",
         [](Table& t) {
             return Engine::Tween::TweenMove2d(t.manager, t.card.GetTransform(), {3, 4}, 1);
         },
         {-7.0f, -16.0f, -0.5f}},
        {"world 2D snapping",
         [](Table& t) {
             return Engine::Tween::TweenMove2d(t.manager, t.card.GetTransform(), {3.4f, 4.6f}, 1, true);
         },
         {-7.0f, -15.0f, -0.5f}},
    };
    for (const auto& c : cases)
    {
        Table table;
        auto tween = c.start(table);
        EXPECT_EQ(tween.Target(), &table.card.GetTransform()) << c.name;
        table.manager.Update(1.0f);
        ExpectNear(table.card.GetTransform().LocalPosition(), c.local, c.name);
    }
}

TEST(TransformTweensTests, RotationTurnsTheFullOrTheShortestWay)
{
    struct Case
    {
        RotateMode mode;
        Vector3 start;
        Vector3 end;
        Vector3 half;
        Vector3 last;
    };
    // Full goes straight from the start numbers to the end numbers, so 350 to 10 passes 180.
    // Shortest adds the smaller turn to the start and does not wrap the result: 350 to 10 is a
    // turn of +20, read back as 360 halfway and 370 at the end. Where both ways are equally long,
    // as from 90 to -90, the turn is the positive one and ends at 270.
    const Case cases[] = {
        {RotateMode::Full, {0, 180, 0}, {0, 0, 0}, {0, 90, 0}, {0, 0, 0}},
        {RotateMode::Full, {0, 0, 350}, {0, 0, 10}, {0, 0, 180}, {0, 0, 10}},
        {RotateMode::Shortest, {0, 0, 350}, {0, 0, 10}, {0, 0, 360}, {0, 0, 370}},
        {RotateMode::Shortest, {0, 0, -5}, {0, 0, 0}, {0, 0, -2.5f}, {0, 0, 0}},
        {RotateMode::Shortest, {90, 0, 0}, {-90, 0, 0}, {180, 0, 0}, {270, 0, 0}},
    };
    for (const auto& c : cases)
    {
        Table table;
        auto& transform = table.card.GetTransform();
        transform.SetLocalEulerAngles(c.start);
        // Linear easing makes half the time equal half the turn, which the half column relies on.
        Engine::Tween::TweenLocalRotate(table.manager, transform, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        const std::string label = "to " + std::to_string(c.end.z) + " mode " + std::to_string(int(c.mode));
        table.manager.Update(0.5f);
        ExpectNear(transform.LocalEulerAngles(), c.half, label);
        table.manager.Update(0.5f);
        ExpectNear(transform.LocalEulerAngles(), c.last, label);
    }
}

TEST(TransformTweensTests, ShakeSequenceEndsAtTheUnshakenPose)
{
    Table table;
    auto& transform = table.card.GetTransform();
    transform.SetLocalEulerAngles({0.0f, 0.0f, 5.0f});
    auto shake = table.manager.CreateSequence();
    // Both punches are joined at the same start, so the sequence lasts 0.7 seconds, and the two
    // updates below add up to just that.
    shake.Join(Engine::Tween::PunchLocalRotation(table.manager, transform, {0, 0, -8}, 0.7f, 11, 1.0f))
        .Join(Engine::Tween::PunchScale(table.manager, transform, {0.05f, 0, 0}, 0.7f, 11, 1.0f))
        .SetEase(Ease::InSine);
    table.manager.Update(0.3f);
    EXPECT_NE(transform.LocalEulerAngles().z, 5.0f);
    table.manager.Update(0.4f);
    // These compare exactly, not within a tolerance: a punch must hand back the starting pose
    // itself, or repeated shakes would let the card drift.
    EXPECT_EQ(transform.LocalEulerAngles(), (Vector3{0.0f, 0.0f, 5.0f}));
    EXPECT_EQ(transform.LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST(TransformTweensTests, ScaleAndAlpha)
{
    Table table;
    float alpha = 1.0f;
    int renderer = 0;
    Engine::Tween::TweenScale(table.manager, table.card.GetTransform(), 1.1f, 0.5f);
    // The integer's address serves only as the tween's target identity; the fade reads and writes
    // alpha through the two lambdas.
    auto fade = Engine::Tween::TweenAlpha(
        table.manager, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f, &renderer);
    EXPECT_EQ(fade.Target(), &renderer);
    // One step of 0.5 goes past the fade's 0.3 seconds, so alpha also has to stop at its end value
    // instead of overshooting below 0.
    table.manager.Update(0.5f);
    ExpectNear(table.card.GetTransform().LocalScale(), {1.1f, 1.1f, 1.1f}, "scale");
    EXPECT_FLOAT_EQ(alpha, 0.0f);
}

TEST(TransformTweensTests, PathInWorldSpaceKeepsDepthInSidescrollerMode)
{
    Table table;
    auto& transform = table.card.GetTransform();
    const float z = transform.Position().z;
    // The waypoints carry depths of 4 and 9, which the sidescroller mode has to ignore in favour
    // of the card's own -1.5. The path is closed, so it ends at the starting point and not at the
    // last waypoint.
    Engine::Tween::TweenPath(table.manager, transform, {{20.0f, 30.0f, 4.0f}, {0.0f, 0.0f, 9.0f}}, 2.0f,
                             {Tween::PathType::CatmullRom, Tween::PathMode::Sidescroller2D, true, 10});
    table.manager.Update(1.0f);
    EXPECT_FLOAT_EQ(transform.Position().z, z);
    table.manager.Update(1.0f);
    ExpectNear(transform.Position(), {11.0f, 22.0f, z}, "closed path back at its start");
}

TEST(TransformTweensTests, DestroyedObjectsLoseTheirTweensBeforeTheyAreFreed)
{
    Table table;
    Engine::Tween::TweenSceneBinding binding(table.scene, table.manager);
    auto& other = table.scene.CreateObject("Other");
    int kills = 0;
    auto own = Engine::Tween::TweenLocalMove2d(table.manager, table.card.GetTransform(), {5, 5}, 1.0f)
                   .OnKill([&] { ++kills; });
    auto master = table.manager.CreateSequence();
    // The sequence deliberately mixes a tween on the doomed card with one on an object that
    // survives, so that removing the first can be told apart from killing the whole sequence.
    master.Append(Engine::Tween::TweenScale(table.manager, table.card.GetTransform(), 2.0f, 1.0f))
        .Join(Engine::Tween::TweenLocalMove(table.manager, other.GetTransform(), {1, 1, 1}, 1.0f));
    table.manager.Update(0.5f);

    table.scene.Destroy(table.pile); // takes the card with it
    // The checks on the tweens come after the flush, which carries out the destruction asked for
    // above.
    table.scene.FlushDestroyed();
    EXPECT_FALSE(own.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(master.IsActive());

    // Freed memory would be written here if the scale tween were still attached (ASan checks it).
    table.manager.Update(1.0f);
    // The sequence had run 0.5 of its 1 second before the card went; the remaining half still
    // brings the other object to its target, and then the sequence ends by itself.
    ExpectNear(other.GetTransform().LocalPosition(), {1.0f, 1.0f, 1.0f}, "the sequence ran on");
    EXPECT_FALSE(master.IsActive());
}
} // namespace
