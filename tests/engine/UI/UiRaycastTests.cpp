/*
 * Simulated clicks on a small scene show which object receives the pointer when panels, canvases
 * and world colliders overlap. A typical test builds a Table, adds panels or canvases, and calls
 * ClickAt, which feeds the input state and lets the event system consult its registered
 * raycasters. Recorders on the panels and the card append their object's name to one shared log,
 * so comparing the whole log shows who was clicked and that no other recorder was. Some tests also
 * question the UI raycaster directly or compare its answer with the drawing order.
 */
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Events/PointerHandlers.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/DrawOrder.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using Math::Vector2;

// All recorders of a table write to the same vector, so its entries stand in click order. It is
// held by reference and must still exist at each click.
class ClickRecorder : public Scene::Component, public Events::IPointerClickHandler
{
  public:
    explicit ClickRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerClick(const Events::PointerEventData&) override { _log.push_back(GetGameObject().Name()); }

  private:
    std::vector<std::string>& _log;
};

// Used both for the shield's layer and for the raycaster's blocking mask; the shield blocks only
// while the two agree.
constexpr int BlockingLayer = 9;

// A 200 x 100 pixel screen; the camera shows 10 x 5 world units each side of the origin, so the
// screen's centre (100, 50) is the world's origin and 10 pixels make a unit. A card with a
// collider lies at the origin under a root canvas that covers the camera.
struct Table
{
    Platform::Screen screen;
    Rendering::SortingLayers layers;
    Scene::Scene scene;
    Input::InputState input;
    // Built from the scene and the input state, so it has to be declared after both.
    Events::EventSystem events{scene, input};
    std::vector<std::string> clicks;
    Rendering::Camera* camera = nullptr;
    Scene::GameObject* canvas = nullptr;
    UI::GraphicRaycaster* uiRaycaster = nullptr;
    // Declared last and therefore destroyed first: the subscriptions end while the event system
    // and the scene holding the raycasters still exist.
    std::vector<Lifetime::Subscription> registrations;

    Table()
    {
        screen.SetSize(200, 100);
        layers.Add("UI");
        auto& cameraObject = scene.CreateObject("camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Rendering::Camera>(screen, 5.0f);
        // The callback outlives this constructor, so it captures a copy of the pointer, not a
        // reference to a local. The camera itself lives in the scene.
        const Rendering::Camera* view = camera;
        auto& world = cameraObject.AddComponent<Events::Physics2DRaycaster>(
            [view](Vector2 p) {
                return view->ScreenToWorldPoint({p.x, p.y, 0}).XY();
            });

        auto& card = scene.CreateObject("card");
        card.AddComponent<Events::BoxCollider2D>(Vector2{2, 2});
        card.AddComponent<ClickRecorder>(clicks);

        canvas = &scene.CreateObject("canvas");
        auto& root = canvas->AddComponent<UI::Canvas>();
        root.SetCamera(camera);
        // Only the layer is set; the sorting order keeps its default. The nested cases rely on
        // that default lying between -1 and 1.
        root.SetSortingLayerId(layers.IdOf("UI"));
        uiRaycaster = &canvas->AddComponent<UI::GraphicRaycaster>(layers);

        registrations.push_back(events.AddRaycaster(*uiRaycaster));
        registrations.push_back(events.AddRaycaster(world));
    }

    // A coloured rectangle of the given size centred at a world point, below `parent`.
    UI::Image& Panel(const std::string& name, Scene::GameObject& parent, Vector2 centre, Vector2 size)
    {
        auto& object = scene.CreateObject(name, &parent.GetTransform());
        auto& image = object.AddComponent<UI::Image>();
        image.Rect().SetSizeDelta(size);
        image.Rect().SetAnchoredPosition(centre);
        object.AddComponent<ClickRecorder>(clicks);
        return image;
    }

    UI::Canvas& NestedCanvas(const std::string& name, bool overrideSorting, int order)
    {
        auto& object = scene.CreateObject(name, &canvas->GetTransform());
        auto& nested = object.AddComponent<UI::Canvas>();
        nested.SetOverrideSorting(overrideSorting);
        // The same layer as the root canvas, so that only the order and the hierarchy can decide
        // between them.
        nested.SetSortingLayerId(layers.IdOf("UI"));
        nested.SetSortingOrder(order);
        // Filling the parent keeps the nested canvas centred on the root, so a panel's centre
        // means the same world point below either.
        object.GetComponent<UI::RectTransform>()->Stretch();
        return nested;
    }

    // Presses and releases at a world point, one frame each.
    void ClickAt(Vector2 world)
    {
        // The inverse of the camera's mapping, valid only while the camera stays at x 0, y 0:
        // world (0.5, 0.5) becomes pixel (105, 55). Pixel y grows upwards like world y.
        const Vector2 pixel{100 + world.x * 10, 50 + world.y * 10};
        input.BeginFrame();
        input.PointerDown(pixel);
        events.Process();
        input.BeginFrame();
        input.PointerUp(pixel);
        events.Process();
    }
};

TEST(UiRaycast, CanvasFollowsItsCameraInWorldUnits)
{
    Table t;
    t.camera->GetTransform().SetLocalPosition({3, 1, -10});
    // The camera moved after the canvas was attached to it, so the fit is requested explicitly.
    // The size follows from the screen, 200 / 10 by 100 / 10 units, and the position from the
    // camera.
    t.canvas->GetComponent<UI::Canvas>()->FitToCamera();
    const auto* rect = t.canvas->GetComponent<UI::RectTransform>();
    EXPECT_FLOAT_EQ(rect->Size().x, 20.0f);
    EXPECT_FLOAT_EQ(rect->Size().y, 10.0f);
    EXPECT_FLOAT_EQ(t.canvas->GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(t.canvas->GetTransform().Position().y, 1.0f);
}

// Alpha, RaycastTarget and GraphicActive are varied one at a time against a plain visible panel.
// Expected is the name of the one object that may appear in the log.
struct BlockCase
{
    const char* Name;
    float Alpha;
    bool RaycastTarget;
    bool GraphicActive;
    const char* Expected;
};

const BlockCase BlockCases[] = {
    {"VisiblePanelTakesTheClick", 1.0f, true, true, "panel"},
    {"InvisibleBlockerStillTakesIt", 0.0f, true, true, "panel"},
    {"PanelThatIsNoRaycastTargetLetsItThrough", 1.0f, false, true, "card"},
    {"HiddenPanelLetsItThrough", 1.0f, true, false, "card"},
};

class UiBlocksTheWorld : public ::testing::TestWithParam<BlockCase>
{
};

TEST_P(UiBlocksTheWorld, OnlyTheTopmostTargetUnderThePointerIsClicked)
{
    const BlockCase& c = GetParam();
    Table t;
    // The panel spans -2 to 2 on both axes and the card -1 to 1, so the click at (0.5, 0.5) lies
    // on both and the panel's settings alone decide.
    UI::Image& panel = t.Panel("panel", *t.canvas, {0, 0}, {4, 4});
    panel.SetAlpha(c.Alpha);
    panel.SetRaycastTarget(c.RaycastTarget);
    panel.GetGameObject().SetActive(c.GraphicActive);

    t.ClickAt({0.5f, 0.5f});

    // Comparing the whole log also fails if the click reaches both objects or neither.
    EXPECT_EQ(t.clicks, (std::vector<std::string>{c.Expected}));
}

INSTANTIATE_TEST_SUITE_P(Panels, UiBlocksTheWorld, ::testing::ValuesIn(BlockCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(UiRaycast, PointOutsideEveryGraphicReachesTheWorld)
{
    Table t;
    // The panel covers x 5 to 7 and the card x -1 to 1, so each click can hit only one of them,
    // although the canvas itself covers both points.
    t.Panel("panel", *t.canvas, {6, 0}, {2, 2});
    t.ClickAt({0, 0});
    t.ClickAt({6, 0});
    EXPECT_EQ(t.clicks, (std::vector<std::string>{"card", "panel"}));
}

TEST(UiRaycast, ColliderOnABlockingLayerHidesTheCanvas)
{
    Table t;
    t.Panel("panel", *t.canvas, {0, 0}, {4, 4});
    auto& shield = t.scene.CreateObject("shield");
    shield.SetLayer(BlockingLayer);
    shield.GetTransform().SetLocalPosition({1, 0, 0});
    // The shield covers x 0.5 to 1.5, inside the panel's -2 to 2. It has no recorder, so a click
    // it takes leaves no entry in the log.
    auto& collider = shield.AddComponent<Events::BoxCollider2D>(Vector2{1, 1});
    t.uiRaycaster->SetBlockingMask(Scene::LayerMask::Only(BlockingLayer));
    t.uiRaycaster->SetBlockingQuery(
        [&collider](Vector2 world, Scene::LayerMask mask) {
            return mask.Contains(collider.GetGameObject().Layer()) && collider.WorldBounds().Contains(world);
        });

    t.ClickAt({0, 0}); // beside the shield: the panel
    t.ClickAt({1, 0}); // on the shield: the canvas is hidden, the world takes it (the shield is its hit)
    EXPECT_EQ(t.clicks, (std::vector<std::string>{"panel"}));
    // Pixel (110, 50) is world (1, 0), on the shield. An empty log entry alone would not tell who
    // took the click, so the raycaster and the event system are asked separately.
    EXPECT_TRUE(t.uiRaycaster->RaycastGraphics({110, 50}).empty());
    EXPECT_EQ(t.events.RaycastTop({110, 50}).Object, &shield);

    // An empty mask contains no layer, so the panel is hit again at the same pixel with the shield
    // still in place.
    t.uiRaycaster->SetBlockingMask({});
    EXPECT_EQ(t.uiRaycaster->RaycastGraphics({110, 50}).size(), 1u);
}

// An order counts only when its override flag is set; otherwise the canvas follows its parent.
// With first overriding at 1 and second not overriding at 50, the 50 is ignored and first wins.
// Topmost doubles as the name of the expected panel.
struct NestedCase
{
    const char* Name;
    bool OverrideFirst;
    int FirstOrder;
    bool OverrideSecond;
    int SecondOrder;
    const char* Topmost;
};

// Two nested canvases, "first" made before "second", each with a panel over the same spot.
const NestedCase NestedCases[] = {
    {"HigherOverrideOrderWinsOverHierarchy", true, 10, true, 5, "first"},
    {"LowerOverrideOrderLoses", true, 1, true, 5, "second"},
    {"EqualOrdersFallBackToHierarchy", true, 3, true, 3, "second"},
    {"WithoutOverrideTheHierarchyDecides", false, 10, false, 5, "second"},
    {"OverrideAboveTheParentBeatsAFollower", true, 1, false, 50, "first"},
    {"NegativeOverrideSinksBelowAFollower", true, -1, false, 0, "second"},
};

class NestedCanvases : public ::testing::TestWithParam<NestedCase>
{
};

TEST_P(NestedCanvases, SortingOrderDecidesBothDrawingAndTheHit)
{
    const NestedCase& c = GetParam();
    Table t;
    UI::Canvas& first = t.NestedCanvas("firstCanvas", c.OverrideFirst, c.FirstOrder);
    UI::Canvas& second = t.NestedCanvas("secondCanvas", c.OverrideSecond, c.SecondOrder);
    UI::Image& firstPanel = t.Panel("first", first.GetGameObject(), {0, 0}, {4, 4});
    // Shifted by one unit, this panel covers x -1 to 3 and the other x -2 to 2; the point x 0.5
    // used below lies on both.
    UI::Image& secondPanel = t.Panel("second", second.GetGameObject(), {1, 0}, {4, 4});

    const auto drawables = Rendering::CollectDrawables(t.scene, t.layers);
    // Index in the drawing list, where a later entry is painted over an earlier one. A renderer
    // that is not in the list yields the list's size.
    auto position = [&](const Rendering::Renderer* renderer)
    {
        return std::find_if(drawables.begin(), drawables.end(),
                            [&](const Rendering::Drawable& d) { return d.Target == renderer; }) -
               drawables.begin();
    };
    const bool firstOnTop = position(&firstPanel) > position(&secondPanel);
    EXPECT_EQ(firstOnTop, std::string(c.Topmost) == "first");

    // Both panels must be reported, topmost first, so the front hit has to agree with the drawing
    // order checked above.
    const auto hits = t.uiRaycaster->RaycastGraphics({105, 50});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.front()->GetGameObject().Name(), c.Topmost);
    t.ClickAt({0.5f, 0});
    EXPECT_EQ(t.clicks, (std::vector<std::string>{c.Topmost}));
}

INSTANTIATE_TEST_SUITE_P(Orders, NestedCanvases, ::testing::ValuesIn(NestedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The popup has no raycaster of its own and is found through the first root's. Its own overriding
// order must therefore be weighed against the other root's 20; judging by root canvases alone
// would give both clicks to "low".
TEST(UiRaycast, OverridingCanvasBeatsAnotherRootCanvasThroughTheEventSystem)
{
    Table t;
    // A second root canvas above the first one's own order, with its own raycaster.
    auto& other = t.scene.CreateObject("otherCanvas");
    auto& otherCanvas = other.AddComponent<UI::Canvas>();
    otherCanvas.SetCamera(t.camera);
    otherCanvas.SetSortingLayerId(t.layers.IdOf("UI"));
    otherCanvas.SetSortingOrder(20);
    auto& otherRaycaster = other.AddComponent<UI::GraphicRaycaster>(t.layers);
    t.registrations.push_back(t.events.AddRaycaster(otherRaycaster));
    t.Panel("low", other, {0, 0}, {4, 4});
    UI::Canvas& popup = t.NestedCanvas("popupCanvas", true, 30);
    t.Panel("popup", popup.GetGameObject(), {0, 0}, {2, 2});

    t.ClickAt({0, 0});
    // From 30 to 10 the popup drops below the other canvas's 20, so the same click now goes to
    // "low".
    popup.SetSortingOrder(10);
    t.ClickAt({0, 0});
    EXPECT_EQ(t.clicks, (std::vector<std::string>{"popup", "low"}));
}
} // namespace
