/*
 * Raises popups above the rest of the UI and checks the canvas, raycaster and particle order that
 * a raise brings and takes back. PlaceOnTop returns a handle that holds the raise until it is
 * disposed; its flag asks for a raycaster as well. Orders come from a counter shared by all
 * raises, which grows with each one and starts again only through ResetOrder. Removed components
 * are really gone after a frame, so the tests run kit.Frames() between a release and their checks.
 */
#include "Game/Utils/UILayer/DynamicUILayer.h"
#include "Game/Utils/UILayer/DynamicUILayerParticleSystem.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "support/UiTestKit.h"

#include <gtest/gtest.h>

namespace Vantrel::Game::Utils::UILayer
{
namespace
{
using Engine::Scene::GameObject;
using Engine::UI::Canvas;
using Engine::UI::GraphicRaycaster;

class UILayerTests : public ::testing::Test
{
  protected:
    GameObject& Popup(const std::string& name, Engine::Math::Vector2 position = {})
    {
        GameObject& popup = kit.Panel(name, {2.0f, 2.0f}, position);
        // The image gives a raycast something to hit; the hit tests below depend on it.
        popup.AddComponent<Engine::UI::Image>();
        return popup;
    }

    // Gives -1 when no canvas is in effect: none there, one that is switched off, or one already
    // marked for removal but still found on the object until the frame ends.
    static int OrderOf(const GameObject& object)
    {
        const Canvas* canvas = object.GetComponent<Canvas>();
        return canvas != nullptr && !canvas->IsDestroyRequested() && canvas->IsEnabled()
                   ? canvas->SortingOrder()
                   : -1;
    }

    TestSupport::UiTestKit kit;
};

TEST_F(UILayerTests, RaisesTakeOrdersFiftyApartThatNeverGoDown)
{
    GameObject& first = Popup("First");
    GameObject& second = Popup("Second");
    auto firstRaise = UILayerUtility::PlaceOnTop(first, false);
    auto secondRaise = UILayerUtility::PlaceOnTop(second, false);
    EXPECT_EQ(OrderOf(first), 200);
    EXPECT_EQ(OrderOf(second), 250);
    const Canvas& canvas = *second.GetComponent<Canvas>();
    EXPECT_TRUE(canvas.OverrideSorting());
    EXPECT_EQ(canvas.SortingLayerId(), kit.Sorting.IdOf("UI"));

    firstRaise->Dispose();
    secondRaise->Dispose();
    kit.Frames();
    EXPECT_EQ(first.GetComponent<Canvas>(), nullptr) << "the canvas the raise added goes with it";
    // Both earlier raises are released, yet the next order is 300 and not 200: a release gives no
    // order back.
    auto third = UILayerUtility::PlaceOnTop(first, false);
    EXPECT_EQ(OrderOf(first), 300);
}

TEST_F(UILayerTests, ARaiseIsDormantWhileItsObjectIsInactive)
{
    GameObject& popup = Popup("Popup");
    // Switched off before the raise, so the raise has to wait and add nothing until the object is
    // active.
    popup.SetActive(false);
    auto raise = UILayerUtility::PlaceOnTop(popup, true);
    EXPECT_EQ(popup.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(popup.GetComponent<GraphicRaycaster>(), nullptr);

    popup.SetActive(true);
    EXPECT_EQ(OrderOf(popup), 200);
    ASSERT_NE(popup.GetComponent<GraphicRaycaster>(), nullptr);

    // Going inactive takes the added components away, but the handle is still held and the raise
    // with it.
    popup.SetActive(false);
    kit.Frames();
    EXPECT_EQ(popup.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(popup.GetComponent<GraphicRaycaster>(), nullptr);

    popup.SetActive(true);
    // 200 again and not 250, since the order was taken when the raise was placed and not when the
    // object woke.
    EXPECT_EQ(OrderOf(popup), 200) << "the same layer applies anew";
    EXPECT_NE(popup.GetComponent<GraphicRaycaster>(), nullptr);
}

TEST_F(UILayerTests, DisposingAHandleTwiceOrAfterItsObjectIsGoneDoesNothing)
{
    GameObject& popup = Popup("Popup");
    auto raise = UILayerUtility::PlaceOnTop(popup, false);
    // The second call comes before a frame has run, while the layer may still be waiting for its
    // removal.
    raise->Dispose();
    raise->Dispose();
    kit.Frames();
    EXPECT_TRUE(popup.GetComponents<DynamicUILayer>().empty());

    GameObject& other = Popup("Other");
    auto late = UILayerUtility::PlaceOnTop(other, true);
    kit.Scene.Destroy(other);
    kit.Frames();
    // The object and its layer are gone by now. The handle must notice this and not reach for
    // them.
    late->Dispose();
    late->Dispose();
}

TEST_F(UILayerTests, ACanvasAndRaycasterTheObjectHadGetTheirSettingsBack)
{
    GameObject& popup = Popup("Popup");
    auto& canvas = popup.AddComponent<Canvas>();
    // Values unlike those of a raise, so that a restore can be told from a reset.
    canvas.SetSortingOrder(7);
    auto& raycaster = popup.AddComponent<GraphicRaycaster>(kit.Sorting);
    raycaster.SetBlockingMask({0x8u});

    auto raise = UILayerUtility::PlaceOnTop(popup, true);
    // The raise borrows the canvas that is there instead of adding a second one.
    EXPECT_EQ(popup.GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(canvas.SortingOrder(), 200);
    EXPECT_TRUE(canvas.OverrideSorting());
    // During the raise the mask lets only the UI layer block, in place of the object's own 0x8.
    EXPECT_EQ(raycaster.BlockingMask().Bits, 1u << TestSupport::UiTestKit::UiLayer);

    raise->Dispose();
    kit.Frames();
    // Compares addresses: the very same component must remain, not a new one with equal settings.
    ASSERT_EQ(popup.GetComponent<Canvas>(), &canvas);
    EXPECT_EQ(canvas.SortingOrder(), 7);
    EXPECT_FALSE(canvas.OverrideSorting());
    ASSERT_EQ(popup.GetComponent<GraphicRaycaster>(), &raycaster);
    EXPECT_EQ(raycaster.BlockingMask().Bits, 0x8u);
}

// Two raises held on one object at once (a popup shown again before its last raise went), released
// in either order.
TEST_F(UILayerTests, ReleasingOneOfTwoLayersLeavesWhatTheOtherUses)
{
    for (const bool olderFirst : {true, false})
    {
        SCOPED_TRACE(olderFirst ? "older released first" : "newer released first");
        // Without this the second pass would go on from the orders of the first, and the 200 and
        // 250 below would not fit.
        UILayerUtility::ResetOrder();
        GameObject& popup = Popup("Popup");
        auto older = UILayerUtility::PlaceOnTop(popup, true);
        auto newer = UILayerUtility::PlaceOnTop(popup, true);
        // The newer raise wins while both are held.
        EXPECT_EQ(OrderOf(popup), 250);

        (olderFirst ? older : newer)->Dispose();
        kit.Frames();
        // Releasing the older changes nothing on screen; releasing the newer falls back to the
        // older one's 200.
        EXPECT_EQ(OrderOf(popup), olderFirst ? 250 : 200);
        EXPECT_NE(popup.GetComponent<GraphicRaycaster>(), nullptr);

        (olderFirst ? newer : older)->Dispose();
        kit.Frames();
        EXPECT_EQ(popup.GetComponent<Canvas>(), nullptr);
        EXPECT_EQ(popup.GetComponent<GraphicRaycaster>(), nullptr);
        kit.Scene.Destroy(popup);
        kit.Frames();
    }
}

TEST_F(UILayerTests, TheLatestRaiseIsOnTopAfterTenThousandRaises)
{
    GameObject& below = Popup("Below");
    GameObject& above = Popup("Above");
    auto belowRaise = UILayerUtility::PlaceOnTop(below, false);
    // Lies away from the origin, from 5 to 7 on both axes, so it can't be what the hit tests at
    // the origin find.
    GameObject& churn = Popup("Churn", {6.0f, 6.0f});
    for (int i = 0; i < 10000; ++i)
    {
        UILayerUtility::PlaceOnTop(churn, false)->Dispose();
        kit.Frames();
    }
    auto aboveRaise = UILayerUtility::PlaceOnTop(above, false);
    // The n-th raise gets 150 + 50 * n. One for below, 10000 for churn and one for above make
    // 10002, so the order is 500250, far past what 16 bits can hold.
    EXPECT_EQ(OrderOf(above), 150 + 10002 * UILayerUtility::OrderGap);
    EXPECT_EQ(kit.HitAt({0.0f, 0.0f}), &above);

    belowRaise->Dispose();
    kit.Frames();
    // The old raise is released first, then a new one is taken. Being the latest, it now lies over
    // the other popup, which is still raised.
    belowRaise = UILayerUtility::PlaceOnTop(below, false);
    EXPECT_EQ(kit.HitAt({0.0f, 0.0f}), &below);
}

TEST_F(UILayerTests, AnAddedRaycasterJoinsTheEventSystemWhileTheRaiseLasts)
{
    // A canvas of its own, without a raycaster: only the raise's raycaster can find its popup.
    GameObject& root = kit.Scene.CreateObject("Bare canvas");
    root.AddComponent<Canvas>().SetCamera(kit.Camera);
    GameObject& popup = kit.Panel("Popup", {2.0f, 2.0f}, {}, &root);
    popup.AddComponent<Engine::UI::Image>();
    // Shows that nothing finds the popup beforehand, so the hit below must come from the raycaster
    // of the raise.
    EXPECT_EQ(kit.HitAt({0.0f, 0.0f}), nullptr);

    auto raise = UILayerUtility::PlaceOnTop(popup, true);
    EXPECT_EQ(kit.HitAt({0.0f, 0.0f}), &popup);
    raise->Dispose();
    kit.Frames();
    EXPECT_EQ(kit.HitAt({0.0f, 0.0f}), nullptr);
}

TEST_F(UILayerTests, ParticlesBelowARaiseDrawOnItsLayerAboveTheirOwnOrder)
{
    GameObject& popup = Popup("Popup");
    GameObject& burst = kit.Panel("Burst", {1.0f, 1.0f}, {}, &popup);
    burst.AddComponent<Engine::Particles::ParticleSystem>(kit.Animation);
    auto& renderer = burst.AddComponent<Engine::Particles::ParticleSystemRenderer>();
    renderer.SetSortingOrder(3);
    // Off before the raise, so a search that skips inactive children would miss it.
    burst.SetActive(false);

    auto raise = UILayerUtility::PlaceOnTop(popup, false);
    // The raise's 200 plus the renderer's own 3, which keeps several particle systems in their
    // order among themselves.
    EXPECT_EQ(renderer.SortingOrder(), 203) << "inactive particle systems are lifted too";
    EXPECT_EQ(renderer.SortingLayerId(), kit.Sorting.IdOf("UI"));
    EXPECT_NE(burst.GetComponent<DynamicUILayerParticleSystem>(), nullptr);

    raise->Dispose();
    kit.Frames();
    // Both the order and the layer go back to what they were before the raise.
    EXPECT_EQ(renderer.SortingOrder(), 3);
    EXPECT_EQ(renderer.SortingLayerId(), 0);
}

TEST_F(UILayerTests, ALayerPlacedWithoutOneStaysOffAndChangesNothing)
{
    GameObject& popup = Popup("Popup");
    // Added directly and not through PlaceOnTop, so it has no order to apply and must not touch
    // the object.
    auto& layer = popup.AddComponent<DynamicUILayer>();
    EXPECT_FALSE(layer.IsEnabled());
    EXPECT_EQ(popup.GetComponent<Canvas>(), nullptr);
}
} // namespace
} // namespace Vantrel::Game::Utils::UILayer
