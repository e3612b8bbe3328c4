/*
 * Checks how a rectangle is laid out from its anchors, pivot, offset and size delta, and how
 * points are tested against it. Layout supplies a parent of fixed size with one child; the
 * parameterised test applies each row of Cases to that child and compares its pivot position, size
 * and local rectangle. The remaining tests cover resizing through several levels and hit testing
 * under moved, scaled or collapsed transforms.
 */
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;
using Math::Vector2;

// Anchors are fractions of the parent's rectangle. The size is the anchor span times the parent's
// size plus SizeDelta, so a margin row gives 10 - 2 = 8 by 6 - 1 = 5. The pivot lands at its own
// fraction of the anchor span plus AnchoredPosition: with x anchors 0 to 1 and pivot 0.25 that is
// -5 + 0.25 x 10 = -2.5.
struct Case
{
    const char* Name;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
    Vector2 ExpectedPosition; // the pivot, in the parent's units
    Vector2 ExpectedSize;
};

// The parent is 10 x 6 units with its pivot in the centre, so its rectangle runs from (-5, -3) to
// (5, 3).
const Case Cases[] = {
    {"CentredOffset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 2}, {2, 2}, {1, 2}, {2, 2}},
    {"StretchedFillsTheParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {10, 6}},
    {"StretchedWithAMargin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2, -1}, {0, 0}, {8, 5}},
    {"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {1, 1}, {2, 3}, {-4, -2}, {2, 3}},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {2, 2}, {5, 3}, {2, 2}},
    {"PivotFollowsTheAnchorSpan", {0, 0.5f}, {1, 0.5f}, {0.25f, 0}, {0, 0}, {0, 1}, {-2.5f, 0}, {10, 1}},
    {"UpperBand", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 1.5f}, {10, 3}},
};

// The parent has no rectangle above it to be measured against, so its size is set directly as the
// root size. Declaration order sets up the parent before the child that refers to its transform.
struct Layout
{
    Scene::Scene scene;
    Scene::GameObject& parent = scene.CreateObject("parent");
    Scene::GameObject& child = scene.CreateObject("child", &parent.GetTransform());
    UI::RectTransform& parentRect = parent.AddComponent<UI::RectTransform>();
    UI::RectTransform& childRect = child.AddComponent<UI::RectTransform>();

    Layout() { parentRect.SetRootSize({10, 6}); }
};

class RectTransformCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(RectTransformCases, PlacesThePivotAndSizesTheRectangle)
{
    const Case& c = GetParam();
    Layout layout;
    layout.childRect.SetAnchors(c.AnchorMin, c.AnchorMax);
    layout.childRect.SetPivot(c.Pivot);
    layout.childRect.SetAnchoredPosition(c.AnchoredPosition);
    layout.childRect.SetSizeDelta(c.SizeDelta);

    const Math::Vector3 position = layout.child.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, c.ExpectedPosition.x);
    EXPECT_FLOAT_EQ(position.y, c.ExpectedPosition.y);
    EXPECT_FLOAT_EQ(layout.childRect.Size().x, c.ExpectedSize.x);
    EXPECT_FLOAT_EQ(layout.childRect.Size().y, c.ExpectedSize.y);
    // The local rectangle puts the pivot at the origin.
    const Math::Rect local = layout.childRect.LocalRect();
    // With pivot x 0.25 and width 10, for example, the left edge lies at -2.5.
    EXPECT_FLOAT_EQ(local.x, -c.Pivot.x * c.ExpectedSize.x);
    EXPECT_FLOAT_EQ(local.y, -c.Pivot.y * c.ExpectedSize.y);
}

// The row's Name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Anchors, RectTransformCases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RectTransform, ChildrenFollowWhenTheParentIsResized)
{
    Layout layout;
    auto& grandchild = layout.scene.CreateObject("grandchild", &layout.child.GetTransform());
    auto& grandchildRect = grandchild.AddComponent<UI::RectTransform>();
    layout.childRect.Stretch();
    grandchildRect.SetAnchors({1, 1}, {1, 1});
    grandchildRect.SetSizeDelta({1, 1});

    // Resizing only the root has to reach two levels down. The stretched child becomes 20 x 8, and
    // the grandchild, pinned to the child's top right corner, moves to (10, 4).
    layout.parentRect.SetRootSize({20, 8});

    EXPECT_FLOAT_EQ(layout.childRect.Size().x, 20.0f);
    EXPECT_FLOAT_EQ(layout.childRect.Size().y, 8.0f);
    EXPECT_FLOAT_EQ(grandchild.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(grandchild.GetTransform().LocalPosition().y, 4.0f);
}

TEST(RectTransform, ContainsWorldPointsThroughTheParentsTransform)
{
    Layout layout;
    layout.parent.GetTransform().SetLocalPosition({100, 50, 0});
    layout.parent.GetTransform().SetLocalScale({2, 2, 1});
    layout.childRect.SetAnchors({0, 0}, {0, 0});
    layout.childRect.SetPivot({0, 0});
    layout.childRect.SetSizeDelta({1, 1});
    // The child spans parent units (-5, -3) to (-4, -2): world (90, 44) to (92, 46).
    EXPECT_TRUE(layout.childRect.ContainsWorldPoint({91, 45}));
    // World x 93 is (93 - 100) / 2 = -3.5 in parent units, beyond the child's right edge at -4.
    EXPECT_FALSE(layout.childRect.ContainsWorldPoint({93, 45}));
    // This point would lie inside if it were taken as parent units, so it fails a test that skips
    // the parent's position and scale.
    EXPECT_FALSE(layout.childRect.ContainsWorldPoint({-4.5f, -2.5f}));
}

// A scale of zero cannot be inverted to bring a world point into local space, so even the point at
// the pivot has to be refused. Restoring the scale must make the element hittable again.
TEST(RectTransform, AnElementScaledToNothingContainsNoPoint)
{
    Layout layout;
    layout.childRect.SetSizeDelta({4, 2});
    layout.child.GetTransform().SetLocalScale({0, 0, 1});
    for (const Engine::Math::Vector2 point : {Engine::Math::Vector2{0, 0}, Engine::Math::Vector2{1, 0.5f}})
    {
        EXPECT_FALSE(layout.childRect.ContainsWorldPoint(point)) << point.x << ", " << point.y;
    }
    layout.child.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(layout.childRect.ContainsWorldPoint(layout.child.GetTransform().Position().XY()));
}
} // namespace
