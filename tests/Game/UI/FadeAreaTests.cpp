/*
 * Checks the dimmer behind popups: how it fades, who may hide it and how it is raised above other
 * UI. A show records the popup as owner and raises the dimmer on a canvas of its own. TryHide then
 * works for that owner, or for anyone if there is no owner, and it gives up both the owner and the
 * canvas. Fades run on the kit's clock, so the tests step time between a call and its result.
 */
#include "Game/UI/FadeArea.h"
#include "Game/Utils/UILayer/DynamicUILayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "runtime/Async/Task.h"
#include "support/UiTestKit.h"

#include <gtest/gtest.h>

namespace Vantrel::Game::UI
{
namespace
{
using Engine::Scene::GameObject;

class FadeAreaTests : public ::testing::Test
{
  protected:
    FadeAreaTests()
    {
        GameObject& dimmer = kit.Panel("FadeArea", {});
        dimmer.GetComponent<Engine::UI::RectTransform>()->Stretch();
        image = &dimmer.AddComponent<Engine::UI::Image>();
        // An unusual colour with zero alpha, so that a fade which keeps the colour can be told
        // from a show that turns it black.
        image->SetColor({0.1f, 0.2f, 0.3f, 0.0f});
        auto& button = dimmer.AddComponent<Engine::UI::Button>();
        fade = &dimmer.AddComponent<FadeArea>(kit.Tweens, *image, button);
        // Deactivated last, so every test starts with a complete but hidden dimmer.
        dimmer.SetActive(false);
        object = &dimmer;
    }

    // The sorting order of the dimmer's own canvas, or -1 if it has none or the canvas is
    // disabled, so a missing raise fails the comparison instead of crashing.
    int RaiseOrder() const
    {
        const auto* canvas = object->GetComponent<Engine::UI::Canvas>();
        return canvas != nullptr && canvas->IsEnabled() ? canvas->SortingOrder() : -1;
    }

    TestSupport::UiTestKit kit;
    GameObject* object = nullptr;
    Engine::UI::Image* image = nullptr;
    FadeArea* fade = nullptr;
    // Only the addresses of these two are used, as the identities of two popups. Their equal
    // values do not matter.
    const int popupA = 0;
    const int popupB = 0;
};

TEST_F(FadeAreaTests, AFadedShowRaisesTheDimmerAndFadesItInKeepingItsColour)
{
    fade->ShowFaded(&popupA);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(fade->Owner(), &popupA);
    EXPECT_EQ(RaiseOrder(), 200);
    kit.Seconds(0.125);
    // Read in the middle of the fade, so a jump straight to the final alpha would fail here.
    EXPECT_GT(image->Alpha(), 0.1f);
    EXPECT_LT(image->Alpha(), 0.6f);
    kit.Seconds(0.2);
    EXPECT_FLOAT_EQ(image->Alpha(), FadeArea::ShownAlpha);
    EXPECT_FLOAT_EQ(image->GetColor().B, 0.3f);
}

TEST_F(FadeAreaTests, AnInstantShowTurnsTheDimmerBlackAtOnce)
{
    fade->Show(&popupA);
    EXPECT_EQ(image->GetColor(), Engine::Rendering::Color::Black().WithAlpha(FadeArea::ShownAlpha));
    EXPECT_EQ(RaiseOrder(), 200);
}

struct HideCase
{
    const char* Name;
    bool Owned;      // someone showed the dimmer first
    bool ByOwner;    // the hide comes from that owner
    bool StaysShown; // expected
};

class FadeAreaHide : public FadeAreaTests, public ::testing::WithParamInterface<HideCase>
{
};

TEST_P(FadeAreaHide, OnlyTheOwnerOrNobodyHidesTheDimmer)
{
    const HideCase& c = GetParam();
    if (c.Owned)
    {
        fade->ShowFaded(&popupA);
        kit.Seconds(0.5);
    }
    else
    {
        // Activated directly and not through a show, so the dimmer is visible without an owner and
        // its alpha stays at 0.
        object->SetActive(true);
    }
    // In the case without an owner the second popup asks, which shows that a popup that never
    // showed the dimmer can hide it then.
    fade->TryHide(c.ByOwner ? &popupA : &popupB);
    kit.Seconds(0.5);
    EXPECT_EQ(object->ActiveSelf(), c.StaysShown);
    if (c.StaysShown)
    {
        EXPECT_FLOAT_EQ(image->Alpha(), FadeArea::ShownAlpha);
        EXPECT_EQ(fade->Owner(), &popupA);
    }
    else
    {
        EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
        EXPECT_EQ(fade->Owner(), nullptr);
        EXPECT_FALSE(fade->IsRaised());
        // Lowering the dimmer removes the canvas altogether and does not just disable it.
        EXPECT_EQ(object->GetComponent<Engine::UI::Canvas>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeAreaHide,
                         ::testing::Values(HideCase{"ByTheOwner", true, true, false},
                                           HideCase{"ByAnotherPopup", true, false, true},
                                           HideCase{"WithNoOwner", false, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FadeAreaTests, AHideDuringTheFadeInFadesOutFromWhereItWas)
{
    fade->ShowFaded(&popupA);
    kit.Seconds(0.1);
    const float reached = image->Alpha();
    fade->TryHide(&popupA);
    kit.Frames();
    // One frame after the hide the alpha is already below the value reached, so the fade-out
    // starts there and does not first jump to the full alpha.
    EXPECT_LT(image->Alpha(), reached);
    kit.Seconds(0.3);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(FadeAreaTests, AShowDuringTheFadeOutKeepsTheDimmerForTheNewOwner)
{
    fade->ShowFaded(&popupA);
    kit.Seconds(0.5);
    fade->TryHide(&popupA);
    kit.Seconds(0.1);
    // The new show takes over the ownership while the fade-out is still running, so the first
    // popup's hide that follows has no effect.
    fade->ShowFaded(&popupB);
    fade->TryHide(&popupA); // the first popup's late hide
    kit.Seconds(0.5);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), FadeArea::ShownAlpha);
    EXPECT_EQ(fade->Owner(), &popupB);
}

TEST_F(FadeAreaTests, ASecondShowReplacesTheRaiseItHeld)
{
    fade->ShowFaded(&popupA);
    fade->Show(&popupB);
    kit.Frames();
    // The first show alone gives 200. The second raise comes out at 250, yet just one layer
    // component may remain.
    EXPECT_EQ(RaiseOrder(), 250);
    EXPECT_EQ(object->GetComponents<Utils::UILayer::DynamicUILayer>().size(), 1u);
    fade->TryHide(&popupB);
    kit.Seconds(0.5);
    EXPECT_TRUE(object->GetComponents<Utils::UILayer::DynamicUILayer>().empty());
    EXPECT_EQ(object->GetComponent<Engine::UI::Canvas>(), nullptr);
}

TEST_F(FadeAreaTests, ATapOnTheDimmerEndsTheWaitForIt)
{
    fade->ShowFaded(&popupA);
    kit.Seconds(0.5);
    Async::Task<> tap = fade->OnClickAsync({});
    int heard = 0;
    auto listener = fade->OnClick([&heard] { ++heard; });
    // The point is well away from the centre; it still hits because the dimmer is stretched over
    // its parent.
    kit.Tap({2.0f, 5.0f});
    EXPECT_TRUE(tap.IsCompleted());
    // The same tap ends the wait and reaches the handler, so neither takes the click from the
    // other.
    EXPECT_EQ(heard, 1);
    listener->Dispose();
    kit.Tap({2.0f, 5.0f});
    EXPECT_EQ(heard, 1);
}
} // namespace
} // namespace Vantrel::Game::UI
