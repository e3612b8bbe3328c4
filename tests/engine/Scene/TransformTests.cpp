/*
 * Checks how local position, rotation and scale combine into world values along a chain of
 * parents. Tests build a small hierarchy in a new scene, change a parent, an ancestor or a local
 * value, and compare the result with fixed numbers. Reparenting runs from a table, since its
 * outcome depends on both the old and the new parent. The other tests cover world values read
 * before a change, Euler angles, sibling order, refused cycles and the enabling of components.
 */
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Math::Quaternion;
using Engine::Math::Vector3;
using Engine::Scene::Scene;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

struct Pose
{
    Vector3 position;
    Vector3 euler;
    // A zero scale would collapse everything below the transform onto one point, so a pose that
    // leaves the scale out gets one.
    Vector3 scale = Vector3::One();
};

constexpr Vector3 one = Vector3::One();

// The expected local values follow from undoing the new parent's pose on the child's world pose:
// subtract its position, undo its rotation, then divide by its scale.
struct ReparentCase
{
    const char* name;
    Pose oldParent;
    Pose newParent;
    Pose child;       // local, under the old parent
    Vector3 world;    // the child's world position before and after
    Vector3 newLocal; // its local position under the new parent
    Vector3 newEuler; // its local Euler angles under the new parent
};

// In "scaled new parent" the world point (4, 6, 1) minus (2, 2, 0) is (2, 4, 1), and dividing by
// the scale (2, 4, 1) gives the local (1, 1, 1). In "rotated and scaled old parent" the local (1,
// 0, 0) is doubled, turned by 180 degrees to (-2, 0, 0) and moved by (1, 1, 0), giving the world
// (-1, 1, 0). In the last case 400 would come back as 40 if the angles were derived again from a
// quaternion.
const ReparentCase ReparentCases[] = {
    {"translated parents",
     {{10, 0, 0}, {}, one},
     {{0, 5, 0}, {}, one},
     {{1, 2, 3}, {0, 180, 0}, one},
     {11, 2, 3},
     {11, -3, 3},
     {0, 180, 0}},
    {"rotated old parent",
     {{0, 0, 0}, {0, 0, 90}, one},
     {{0, 0, 0}, {}, one},
     {{1, 0, 0}, {}, one},
     {0, 1, 0},
     {0, 1, 0},
     {0, 0, 90}},
    {"scaled new parent",
     {{0, 0, 0}, {}, one},
     {{2, 2, 0}, {}, {2, 4, 1}},
     {{4, 6, 1}, {}, one},
     {4, 6, 1},
     {1, 1, 1},
     {0, 0, 0}},
    {"rotated and scaled old parent",
     {{1, 1, 0}, {0, 0, 180}, {2, 2, 2}},
     {{0, 0, 0}, {}, one},
     {{1, 0, 0}, {0, 0, 0}, one},
     {-1, 1, 0},
     {-1, 1, 0},
     {0, 0, 180}},
    // Same rotation on both parents: the Euler angles are kept as given, not re-derived.
    {"equal parent rotations keep the Euler angles as given",
     {{0, 0, 0}, {0, 0, 30}, one},
     {{3, 0, 0}, {0, 0, 30}, one},
     {{0, 0, 0}, {0, 0, 400}, one},
     {0, 0, 0},
     {-2.598f, 1.5f, 0},
     {0, 0, 400}},
};

class Reparenting : public testing::TestWithParam<ReparentCase>
{
};

TEST_P(Reparenting, KeepsTheWorldPose)
{
    const auto& c = GetParam();
    Scene scene;
    const auto place = [](Engine::Scene::Transform& t, const Pose& pose)
    {
        t.SetLocalPosition(pose.position);
        t.SetLocalEulerAngles(pose.euler);
        t.SetLocalScale(pose.scale);
    };
    auto& oldParent = scene.CreateObject("old").GetTransform();
    auto& newParent = scene.CreateObject("new").GetTransform();
    // The child hangs under the old parent from the start, so the values placed on it below are
    // local to that parent.
    auto& child = scene.CreateObject("child", &oldParent).GetTransform();
    place(oldParent, c.oldParent);
    place(newParent, c.newParent);
    place(child, c.child);
    ExpectNear(child.Position(), c.world, "world before");
    // The table holds only the expected world position, so rotation and scale are recorded here,
    // before the move, to compare with afterwards.
    const Quaternion worldRotation = child.Rotation();
    const Vector3 worldScale = child.LossyScale();

    child.SetParent(&newParent);

    ExpectNear(child.Position(), c.world, "world after");
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(child.Rotation(), worldRotation));
    ExpectNear(child.LossyScale(), worldScale, "scale after");
    ExpectNear(child.LocalPosition(), c.newLocal, "local position");
    ExpectNear(child.LocalEulerAngles(), c.newEuler, "local euler");
    EXPECT_EQ(child.Parent(), &newParent);
    // The move must also take the child off the old parent's list, not just change the child's own
    // link.
    EXPECT_EQ(oldParent.ChildCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reparenting, testing::ValuesIn(ReparentCases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (char& ch : name)
                             {
                                 // GoogleTest accepts only ASCII letters, digits and underscores
                                 // in these names, so "translated parents" becomes
                                 // "translated_parents". The cast keeps std::isalnum defined for
                                 // chars with negative values. Case names must still differ after
                                 // the replacement, because duplicate test names are rejected.
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

TEST(Transform, ParentingWithoutKeepingWorldPoseKeepsLocalValues)
{
    Scene scene;
    auto& parent = scene.CreateObject("p").GetTransform();
    parent.SetLocalPosition({5, 0, 0});
    auto& child = scene.CreateObject("c").GetTransform();
    child.SetLocalPosition({1, 0, 0});
    // With false the local (1, 0, 0) is kept, so the child jumps in the world from x = 1 to 5 + 1
    // = 6.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {1, 0, 0}, "local");
    ExpectNear(child.Position(), {6, 0, 0}, "world");
    // Setting a world position has to solve for the local one: 0 - 5 gives -5 under this parent.
    child.SetPosition({0, 0, 0});
    ExpectNear(child.LocalPosition(), {-5, 0, 0}, "local after SetPosition");
}

// World values are kept once read: every change above a transform must still reach it.
TEST(Transform, WorldValuesFollowEveryChangeAboveThem)
{
    using Engine::Scene::Transform;
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get each
        // transform they change as an argument.
        void (*change)(Transform& grandparent, Transform& parent, Transform& other);
        Vector3 world;
        Vector3 lossyScale;
    };
    // Before each change the child is at (2, 1, 0). Turning the grandparent by 90 degrees about z
    // takes that to (-1, 2, 0). Under the other object, at x = 10 with scale 2, the parent keeps
    // its local (1, 0, 0) and lands at x = 12; the child adds 2 * (1, 1, 0) and ends at (14, 2,
    // 0).
    const Case cases[] = {
        {"parent moved",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalPosition({2, 0, 0});
         },
         {3, 1, 0},
         {1, 1, 1}},
        {"grandparent moved",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalPosition({0, 5, 0});
         },
         {2, 6, 0},
         {1, 1, 1}},
        {"grandparent turned",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalEulerAngles({0, 0, 90});
         },
         {-1, 2, 0},
         {1, 1, 1}},
        {"parent scaled",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalScale({3, 2, 1});
         },
         {4, 2, 0},
         {3, 2, 1}},
        {"parent turned by a rotation",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalRotation(Quaternion::FromEuler({0, 0, 180}));
         },
         {0, -1, 0},
         {1, 1, 1}},
        {"parent moved under another object",
         [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); },
         {14, 2, 0},
         {2, 2, 2}},
    };
    for (const Case& c : cases)
    {
        // A new scene for each case keeps one change from adding to the next.
        Scene scene;
        // grandparent at the origin, parent at (1, 0, 0), child at (1, 1, 0) below the parent.
        auto& grandparent = scene.CreateObject("g").GetTransform();
        auto& parent = scene.CreateObject("p", &grandparent).GetTransform();
        auto& child = scene.CreateObject("c", &parent).GetTransform();
        auto& other = scene.CreateObject("o").GetTransform();
        other.SetLocalPosition({10, 0, 0});
        other.SetLocalScale({2, 2, 2});
        parent.SetLocalPosition({1, 0, 0});
        child.SetLocalPosition({1, 1, 0});
        // These reads must come before the change: they make the child work out its world values,
        // so a stale result would show up below. The local origin run through TransformPoint must
        // land on the same spot as Position.
        ExpectNear(child.Position(), {2, 1, 0}, c.name);
        ExpectNear(child.TransformPoint({0, 0, 0}), {2, 1, 0}, c.name);

        c.change(grandparent, parent, other);

        ExpectNear(child.Position(), c.world, c.name);
        ExpectNear(child.TransformPoint({0, 0, 0}), c.world, c.name);
        ExpectNear(child.LossyScale(), c.lossyScale, c.name);
    }
}

TEST(Transform, EulerAnglesReadBackAsGiven)
{
    Scene scene;
    auto& t = scene.CreateObject("t").GetTransform();
    // The z turn is applied before the y turn: x goes to (0.9848, 0.1736, 0) at 370 degrees, and
    // the -180 about y then negates its x. The other order would give a negative y.
    t.SetLocalEulerAngles({0, -180, 370});
    // Compared exactly, since the angles must come back without being wrapped to 180 or 10.
    EXPECT_EQ(t.LocalEulerAngles(), (Vector3{0, -180, 370}));
    // A card turned 180 degrees about y puts its local x on world -x.
    ExpectNear(t.Rotation().Rotate({1, 0, 0}), {-0.9848f, 0.1736f, 0}, "rotated axis");
}

TEST(Transform, EulerFromQuaternionRoundTrips)
{
    for (const Vector3 euler :
         {Vector3{10, 20, 30}, Vector3{80, 200, 300}, Vector3{0, 180, 0}, Vector3{350, 5, 90}})
    {
        const Quaternion q = Quaternion::FromEuler(euler);
        // Compares rotations, not angles, because different Euler triples can describe the same
        // rotation.
        EXPECT_TRUE(Quaternion::ApproximatelyEqual(Quaternion::FromEuler(q.ToEuler()), q))
            << euler.x << "," << euler.y << "," << euler.z;
    }
}

TEST(Transform, SiblingOrderAndCycles)
{
    Scene scene;
    auto& parent = scene.CreateObject("p").GetTransform();
    auto& a = scene.CreateObject("a", &parent).GetTransform();
    auto& b = scene.CreateObject("b", &parent).GetTransform();
    auto& c = scene.CreateObject("c", &parent).GetTransform();
    // The order becomes c, a, b; moving a to the end then gives c, b, a.
    c.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &c);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    a.SetAsLastSibling();
    EXPECT_EQ(b.SiblingIndex(), 1u);
    EXPECT_EQ(a.SiblingIndex(), 2u);
    // The parent would end up below its own child. The steps after this also rely on the refused
    // call leaving the hierarchy as it was.
    EXPECT_THROW(parent.SetParent(&a), std::invalid_argument);
    // Without a parent, a joins the scene's roots after p, so its sibling index now counts among
    // the roots and is 1.
    a.SetParent(nullptr);
    EXPECT_EQ(scene.Roots().back(), &a.GetGameObject());
    EXPECT_EQ(a.SiblingIndex(), 1u);
}

TEST(Transform, ReparentingUnderAnInactiveObjectDisablesComponents)
{
    struct Flag : Engine::Scene::Component
    {
        // Starts as false, so the first assertion proves that adding the component to an active
        // object called OnEnabled.
        bool enabled = false;
        void OnEnabled() override { enabled = true; }
        void OnDisabled() override { enabled = false; }
    };
    Scene scene;
    auto& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    auto& go = scene.CreateObject("go");
    auto& flag = go.AddComponent<Flag>();
    ASSERT_TRUE(flag.enabled);
    // The object itself is never set inactive; only its place under the hidden one turns the
    // component off, and moving it back to the root turns it on again.
    go.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(flag.enabled);
    go.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(flag.enabled);
}
} // namespace
