/*
 * Tests what a pile carries besides its card layout: the hover highlight, the collider that bounds
 * it, and the selection that takes cards along with the pointer. The fixture builds one desk pile
 * at (0, 2) with a glow sprite, and the tests drive it through the facade's hover event or by
 * adding cards and forcing a refresh. Fades and flights need kit.Run to play time before their end
 * state can be checked. Hits go through an event system and a raycaster, so they show which object
 * the pointer would reach.
 */
#include "Game/Extensions/LayerMaskExtensions.h"
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/PileBounds.h"
#include "Game/Piles/PileHighlight.h"
#include "Game/Piles/SelectionPile.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Input/InputState.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
using namespace Vantrel::Game::Piles;
using Engine::Math::Vector2;
using Vantrel::Game::Cards::ICardFacade;
using Vantrel::Game::Constants::CardConstants;
using Vantrel::Modules::Match::Model::PileType;

class PileComponentsTest : public testing::Test
{
  protected:
    PileComponentsTest()
    {
        Engine::Scene::Scene::CallbackBatch batch(kit.Scene);
        _desk = &kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {0.0f, 2.0f}, &_facade);
        Engine::Scene::GameObject& glow = kit.Scene.CreateObject("Highlight", &_desk->GetTransform());
        _glow = &glow.AddComponent<Engine::Rendering::SpriteRenderer>();
        _glow->SetDrawMode(Engine::Rendering::SpriteDrawMode::Sliced);
        _glow->SetSize({1.4f, 2.0f});
        // The glow starts transparent and 1.4 by 2.0 in size; the tests measure both the fade and
        // the growth from here.
        _glow->SetAlpha(0.0f);
        _highlight = &_desk->GetGameObject().AddComponent<DeskPileHighlight>(*_glow);
        // With tracking off at the start, a hover has no effect until a test switches it on.
        _highlight->SetIsTrackingEnabled(false);
        _desk->GetGameObject().AddComponent<PileBounds>();
    }

    std::vector<ICardFacade*> Cards(const std::vector<bool>& open) { return kit.SpawnCards(open); }

    Engine::Events::BoxCollider2D& Collider() const
    {
        return *_desk->GetGameObject().GetComponent<Engine::Events::BoxCollider2D>();
    }

    // What the pointer would hit at a world point (the kit's camera: 100 pixels a unit round 500, 500).
    Engine::Scene::GameObject* HitAt(Vector2 world,
                                     Engine::Scene::LayerMask mask = Engine::Scene::LayerMask::Everything())
    {
        Engine::Scene::GameObject& cameraObject = kit.Camera->GetGameObject();
        auto* raycaster = cameraObject.GetComponent<Engine::Events::Physics2DRaycaster>();
        if (raycaster == nullptr)
        {
            const Engine::Rendering::Camera* camera = kit.Camera;
            raycaster = &cameraObject.AddComponent<Engine::Events::Physics2DRaycaster>(
                [camera](Vector2 screen) {
                    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
                });
            _registration = _events.AddRaycaster(*raycaster);
        }
        // The raycaster is made on the first call and reused, so an earlier call's mask would stay
        // in force if it were not set each time.
        raycaster->SetEventMask(mask);
        // World (0.3, 2.0) becomes screen (530, 700). Object is null when nothing within the mask
        // is hit.
        return _events.RaycastTop({500.0f + world.x * 100.0f, 500.0f + world.y * 100.0f}).Object;
    }

    TestSupport::TableTestKit kit;
    PileFacade* _facade = nullptr;
    DeskPileView* _desk = nullptr;
    Engine::Rendering::SpriteRenderer* _glow = nullptr;
    DeskPileHighlight* _highlight = nullptr;
    Engine::Input::InputState _input;
    // Built from the scene and the input state, so it has to be declared below both.
    Engine::Events::EventSystem _events{kit.Scene, _input};
    Lifetime::Subscription _registration;
};

TEST_F(PileComponentsTest, TheHighlightFadesOnHoverOnlyWhileTracking)
{
    _facade->Input().HoverEvent().Invoke(true);
    kit.Run(0.35f);
    EXPECT_FLOAT_EQ(_glow->Alpha(), 0.0f) << "not tracking";

    _facade->SetHighlightTracking(true);
    _facade->Input().HoverEvent().Invoke(true);
    _facade->Input().HoverEvent().Invoke(true);
    EXPECT_EQ(kit.Tweens.ActiveCount(), 1u) << "one fade for two hovers";
    kit.Run(0.35f);
    EXPECT_FLOAT_EQ(_glow->Alpha(), 1.0f);

    // No hover-out is sent here: switching tracking off has to fade a lit glow by itself.
    _facade->SetHighlightTracking(false);
    kit.Run(0.35f);
    EXPECT_FLOAT_EQ(_glow->Alpha(), 0.0f) << "switched off while hovered";
    EXPECT_FALSE(_highlight->IsTrackingEnabled());
}

TEST_F(PileComponentsTest, TheTableauHighlightReachesTheTopCardWhenTrackingStarts)
{
    _desk->AddCards(Cards({false, false, true, true}));
    _desk->ForceRefresh();
    _facade->SetHighlightTracking(true);
    // The gap below a card depends on that card: MinSpacing if it is closed, MaxSpacing if it is
    // open. Closed, closed, open, open therefore gives two small gaps and one large one, added to
    // the glow's own height of 2.0.
    EXPECT_NEAR(_glow->Size().y, 2.0f + 2 * CardConstants::MinSpacing + CardConstants::MaxSpacing, 1e-5f);
    EXPECT_FLOAT_EQ(_glow->Size().x, 1.4f);
}

TEST_F(PileComponentsTest, TheTableauColliderGrowsWithThePile)
{
    EXPECT_NEAR(Collider().Size().x, 1.25f, 1e-6f);
    EXPECT_NEAR(Collider().Size().y, 3.7f, 1e-6f);
    EXPECT_NEAR(Collider().Offset().y, -0.925f, 1e-6f);

    _desk->AddCards(Cards({false, false, false, true}));
    _desk->ForceRefresh();
    const float spacing = 3 * CardConstants::MinSpacing;
    EXPECT_NEAR(Collider().Size().y, 3.7f + spacing, 1e-5f);
    // MinSpacing is about 0.3083, so spacing is 0.925. The height becomes 4.625 and the offset
    // -1.3875: the upper edge stays at local 0.925 and only the lower one moves, from -2.775 to
    // -3.7.
    EXPECT_NEAR(Collider().Offset().y, -(1.85f + spacing) / 2.0f, 1e-5f);

    // A drop (cards out of the mask) just under the top card, within a card height, lands on the pile.
    const auto piles = Vantrel::Game::Extensions::LayerMaskExtensions::Remove(
        Engine::Scene::LayerMask::Everything(), TestSupport::TableTestKit::CardsLayer);
    // The pile stands at y 2, so the top card ends at 0.15 and the collider at -1.7. The probes at
    // -1.65 and -1.75 fall on either side of that edge.
    const float topCardBottom = 2.0f - spacing - 1.85f / 2.0f;
    EXPECT_EQ(HitAt({0.3f, topCardBottom - 1.8f}, piles), &_desk->GetGameObject());
    EXPECT_EQ(HitAt({0.3f, topCardBottom - 1.9f}, piles), nullptr);
}

TEST_F(PileComponentsTest, ACardOnTheLowestOrderOfTheLowestLayerWinsTheHitOverItsPile)
{
    const std::vector<ICardFacade*> cards = Cards({true});
    _desk->AddCards(cards);
    _desk->ForceRefresh();
    auto& view = dynamic_cast<Vantrel::Game::Cards::CardView&>(cards[0]->View());
    view.SortingGroup().SetSortingLayerId(0); // "Default", the first sorting layer
    view.SetOrder(0);
    // Asserted first so that the hit below is taken with the card at exactly z 0, with no depth
    // offset to put it ahead of the pile.
    ASSERT_EQ(view.Transform().Position().z, 0.0f);
    EXPECT_EQ(HitAt({0.0f, 2.0f}), &view.Transform().GetGameObject());
}

TEST_F(PileComponentsTest, TheSelectionFollowsThePointerAndStacksItsCards)
{
    SelectionPile& selection = kit.BuildSelection();
    selection.SetPosition({1.0f, -1.0f});
    EXPECT_EQ(selection.GetTransform().Position(), (Engine::Math::Vector3{1.0f, -1.0f, 0.0f}));
    selection.Move({2.0f, 0.0f});
    kit.Run(0.05f);
    EXPECT_NEAR(selection.GetTransform().Position().x, 2.0f, 1e-4f);

    const std::vector<ICardFacade*> cards = Cards({true, true});
    selection.PutCards(cards);
    kit.Run(0.35f);
    // The lower card of the stack is open, so the next one lies a full MaxSpacing below it, as on
    // a tableau.
    EXPECT_NEAR(cards[1]->View().Transform().LocalPosition().y, -CardConstants::MaxSpacing, 1e-5f);
    EXPECT_EQ(cards[1]->View().Order(), 1);
    EXPECT_EQ(&cards[0]->View().Transform().Parent()->GetGameObject(), &selection.GetGameObject());
}
} // namespace
