/*
 * Drives the event system with a headless backend and checks which pointer events reach which
 * objects, and in what order. Input is queued on the backend, a frame pumps it into the input
 * state, and the event system then raycasts the scene and calls the handlers, which append
 * "name:event" to one shared log. Further tests count raycasts to prove that a frame without
 * changes costs none, and that hover still follows a scene that changes under a still pointer. The
 * last ones cover listener removal, key and touch state, and the raycaster's view of a scene that
 * changed between two queries.
 */
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/Event.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Events/PointerHandlers.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;
using Log = std::vector<std::string>;

// Logs every callback it receives under its object's name, so one log shows both the receiver and
// the order across objects. It keeps only a reference to the log, which must be alive whenever an
// event is sent.
class PointerRecorder : public Scene::Component,
                        public Events::IPointerEnterHandler,
                        public Events::IPointerExitHandler,
                        public Events::IPointerDownHandler,
                        public Events::IPointerClickHandler,
                        public Events::IBeginDragHandler,
                        public Events::IDragHandler,
                        public Events::IEndDragHandler,
                        public Events::IDropHandler
{
  public:
    PointerRecorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerEnter(const Events::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(const Events::PointerEventData&) override { Add("exit"); }
    void OnPointerDown(const Events::PointerEventData&) override { Add("down"); }
    void OnPointerClick(const Events::PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const Events::PointerEventData&) override { Add("begin"); }
    void OnDrag(const Events::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(const Events::PointerEventData&) override { Add("end"); }
    void OnDrop(const Events::PointerEventData&) override { Add("drop"); }

  private:
    void Add(const char* what) { _log.push_back(_name + ":" + what); }
    Log& _log;
    std::string _name;
};

constexpr int CardLayer = 8;

// A card (z -1, layer 8) lying on pile A at the origin, pile B at x 10. Screen points are world
// points here.
struct Table
{
    // Member order matters: the backend is built from input and application, and the event system
    // from scene and input, so those must come first.
    Scene::Scene scene;
    Input::InputState input;
    Platform::Application application{{}};
    Backends::Headless::HeadlessBackend backend{input, application};
    Events::EventSystem events{scene, input};
    Log log;
    Events::Physics2DRaycaster* raycaster = nullptr;
    // Declared after the event system, so both subscriptions are released before the system they
    // belong to is destroyed.
    Lifetime::Subscription registration;
    Lifetime::Subscription extra;

    Table()
    {
        auto& camera = scene.CreateObject("camera");
        // The lambda is the screen-to-world conversion; returning the point unchanged lets the
        // cases below give world coordinates as pointer positions.
        raycaster = &camera.AddComponent<Events::Physics2DRaycaster>([](Math::Vector2 p) { return p; });
        registration = events.AddRaycaster(*raycaster);
        // Colliders are centred on their position: the card spans x -1 to 1, pile A -2 to 2 and
        // pile B 8 to 12. So x 0 hits the card, 1.5 only pile A, 10 only pile B, and 30 nothing.
        Add("pileA", {0, 0, 0}, {4, 4}, 0);
        Add("pileB", {10, 0, 0}, {4, 4}, 0);
        Add("card", {0, 0, -1}, {2, 2}, CardLayer);
    }
    void Add(const std::string& name, Math::Vector3 position, Math::Vector2 size, int layer)
    {
        auto& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<Events::BoxCollider2D>(size);
        object.AddComponent<PointerRecorder>(log, name);
    }
    void Frame()
    {
        // Pump must come first: it moves the queued input into the input state that Process reads.
        // The other way round, a press would be seen a frame late.
        backend.Pump();
        events.Process();
    }
};

struct PointerCase
{
    const char* name;
    std::function<void(Table&)> run;
    // Compared with the whole log, so an extra event fails a case just as a missing one does.
    Log expected;
};

const std::vector<PointerCase> PointerCases = {
    {"click on the card",
     [](Table& t)
     {
         t.backend.Press({0, 0});
         t.Frame();
         // Half a unit away but still within the card's x -1 to 1, so press and release share an
         // object and the click is sent.
         t.backend.Release({0.5f, 0});
         t.Frame();
     },
     {"card:enter", "card:down", "card:click"}},
    {"press and release on different objects is no click",
     [](Table& t)
     {
         // A threshold of 100 keeps the 10 unit jump from becoming a drag, which leaves the change
         // of object as the only reason for the missing click.
         t.events.SetDragThreshold(100);
         t.backend.Press({0, 0});
         t.Frame();
         t.backend.Release({10, 0});
         t.Frame();
     },
     {"card:enter", "card:down", "card:exit", "pileB:enter"}},
    {"threshold not reached: no drag, still a click",
     [](Table& t)
     {
         t.events.SetDragThreshold(5);
         t.backend.Press({0, 0});
         t.Frame();
         // 0.9 is below the threshold of 5 and still on the card, so this frame adds nothing to
         // the log.
         t.backend.Move({0.9f, 0});
         t.Frame();
         t.backend.Release({0.9f, 0});
         t.Frame();
     },
     {"card:enter", "card:down", "card:click"}},
    {"drag over several colliders, dropped on pile B",
     [](Table& t)
     {
         t.events.SetDragThreshold(1);
         t.backend.Press({0, 0});
         t.Frame();
         t.raycaster->SetEventMask(Scene::LayerMask::Everything().Without(CardLayer));
         // 1.5 exceeds the threshold of 1. Within this frame hover is updated first (card:exit,
         // pileA:enter), then the card gets begin and its first drag. Drag events stay with the
         // pressed object whatever lies under the pointer.
         t.backend.Move({1.5f, 0});
         t.Frame();
         t.backend.Move({10, 0});
         t.Frame();
         // Released where the last move ended, so no further drag is sent. The object under the
         // pointer gets the drop before the dragged one gets its end, and no click follows.
         t.backend.Release({10, 0});
         t.Frame();
     },
     {"card:enter", "card:down", "card:exit", "pileA:enter", "card:begin", "card:drag", "pileA:exit",
      "pileB:enter", "card:drag", "pileB:drop", "card:end"}},
    {"dropped off every target: end drag only",
     [](Table& t)
     {
         t.events.SetDragThreshold(1);
         t.backend.Press({0, 0});
         t.Frame();
         // Nothing lies at x 30: the card is left, no object is entered, and the later release
         // finds no receiver for a drop.
         t.backend.Move({30, 0});
         t.Frame();
         t.backend.Release({30, 0});
         t.Frame();
     },
     {"card:enter", "card:down", "card:exit", "card:begin", "card:drag", "card:end"}},
    {"mask changed in mid-drag: the card's own collider stops receiving drop",
     [](Table& t)
     {
         t.events.SetDragThreshold(1);
         t.backend.Press({0, 0});
         t.Frame();
         // About 0.71 from the press, under the threshold of 1 and still on the card, so this
         // frame logs nothing. The drag starts with the next move.
         t.backend.Move({0.5f, 0.5f});
         t.Frame();
         t.backend.Move({1.5f, 0});
         t.Frame();
         t.raycaster->SetEventMask(Scene::LayerMask::Everything().Without(CardLayer));
         // The point differs from the last one at 1.5, so a second card:drag comes before the
         // drop. Pile A is already the hovered object and stays so behind the masked card, hence
         // no enter or exit here.
         t.backend.Release({0.5f, 0});
         t.Frame();
     },
     // Released over the card itself: without the mask change the card would get the drop.
     {"card:enter", "card:down", "card:exit", "pileA:enter", "card:begin", "card:drag", "card:drag",
      "pileA:drop", "card:end"}},
    {"switched off during a drag: end drag, exit, then nothing",
     [](Table& t)
     {
         t.events.SetDragThreshold(1);
         t.backend.Press({0, 0});
         t.Frame();
         t.backend.Move({1.5f, 0});
         t.Frame();
         t.events.SetEnabled(false);
         // The button goes up while the system is off, so pile B gets no drop. Once the system is
         // on again, it only sees a pointer resting at x 10 and sends pileB:enter.
         t.backend.Release({10, 0});
         t.Frame();
         t.events.SetEnabled(true);
         t.Frame();
     },
     {"card:enter", "card:down", "card:exit", "pileA:enter", "card:begin", "card:drag", "card:end",
      "pileA:exit", "pileB:enter"}},
    {"disabled collider is not hit",
     [](Table& t)
     {
         // With the card's collider out of the way, the same press falls through to pile A, which
         // then gets the full enter, down, click sequence.
         t.scene.Find("card")->GetComponent<Events::BoxCollider2D>()->SetEnabled(false);
         t.backend.Press({0, 0});
         t.Frame();
         t.backend.Release({0, 0});
         t.Frame();
     },
     {"pileA:enter", "pileA:down", "pileA:click"}},
};

class PointerEvents : public testing::TestWithParam<PointerCase>
{
};

TEST_P(PointerEvents, AreSentInOrder)
{
    // Each case gets its own table, so thresholds, masks and log entries do not carry over.
    Table table;
    GetParam().run(table);
    EXPECT_EQ(table.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerEvents, testing::ValuesIn(PointerCases),
                         [](const auto& info)
                         {
                             // googletest accepts only letters, digits and underscores in a
                             // parameter name, so "click on the card" becomes "click_on_the_card".
                             // Names must still differ after this replacement. The cast is needed
                             // because std::isalnum is undefined for negative char values.
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Stands in for a UI layer: it reports Target at whatever point is asked, and no hit at all while
// Target is null.
class FakeUiRaycaster : public Events::IRaycaster
{
  public:
    Scene::GameObject* Target = nullptr;
    bool IsUi() const override { return true; }
    void Raycast(Math::Vector2, std::vector<Events::RaycastHit>& hits) override
    {
        if (Target != nullptr)
        {
            hits.push_back({Target, {}, 0.0f, 0});
        }
    }
};

TEST(EventSystem, UiHitBlocksTheWorldPass)
{
    Table table;
    FakeUiRaycaster ui;
    auto registration = table.events.AddRaycaster(ui);
    // With Target still null the UI raycaster adds no hit, so the query goes on to the world and
    // finds the card.
    EXPECT_EQ(table.events.RaycastTop({0, 0}).Object->Name(), "card");
    ui.Target = table.scene.Find("pileB");
    // Pile B lies at x 10, so a world hit at the origin could not name it; the answer must come
    // from the UI raycaster.
    EXPECT_EQ(table.events.RaycastTop({0, 0}).Object->Name(), "pileB");
}

TEST(EventSystem, EqualDepthGoesToTheLaterCollider)
{
    Table table;
    table.Add("pileC", {0, 0, 0}, {4, 4}, 0);
    // x 1.5 is beside the card, where piles A and C overlap at the same z of 0. Only the order in
    // which they were added separates them.
    EXPECT_EQ(table.events.RaycastTop({1.5f, 0}).Object->Name(), "pileC");
}

TEST(EventSystem, ForgetsADestroyedDragTarget)
{
    Table table;
    table.events.SetDragThreshold(1);
    table.backend.Press({0, 0});
    table.Frame();
    table.backend.Move({1.5f, 0});
    table.Frame();
    // The drag is under way here, since 1.5 passed the threshold of 1. The card is gone before the
    // release is processed, so the event system must drop its reference instead of sending
    // card:end, and must still go on to update the hover.
    table.scene.Destroy(*table.scene.Find("card"));
    table.scene.FlushDestroyed();
    table.backend.Release({10, 0});
    table.Frame();
    EXPECT_THAT(table.log, testing::Not(testing::Contains("card:end")));
    EXPECT_THAT(table.log, testing::Contains("pileB:enter"));
}

// Counts how often the event system asks the world pass; hits nothing.
class CountingRaycaster : public Events::IRaycaster
{
  public:
    int Calls = 0;
    bool IsUi() const override { return false; }
    void Raycast(Math::Vector2, std::vector<Events::RaycastHit>&) override { ++Calls; }
};

struct RestCase
{
    const char* name;
    // May be null: an std::function made from nullptr is empty, and the test checks for that
    // before calling it.
    std::function<void(Table&)> setup; // before the table settles
    std::function<void(Table&)> change;
    // True when the change must cost exactly one raycast in the next frame, false when it must
    // cost none.
    bool raycasts;
};

const std::vector<RestCase> RestCases = {
    {"nothing changed", nullptr, [](Table&) {}, false},
    {"pointer moved", nullptr,
     [](Table& t) {
         t.backend.Move({0.5f, 0});
     },
     true},
    {"pressed where it stands", nullptr,
     [](Table& t) {
         t.backend.Press({0, 0});
     },
     true},
    {"released where it stands",
     [](Table& t) {
         t.backend.Press({0, 0});
     },
     [](Table& t) {
         // The same point as the press in the setup, so the button going up is by itself the
         // reason to raycast.
         t.backend.Release({0, 0});
     },
     true},
    {"held still while pressed",
     [](Table& t) {
         t.backend.Press({0, 0});
     },
     [](Table&) {}, false},
    {"an object moved", nullptr,
     [](Table& t) {
         // Pointer and buttons stay as they were; the moved transform alone has to trigger the
         // raycast.
         t.scene.Find("pileB")->GetTransform().SetPosition({12, 0, 0});
     },
     true},
    {"an object hidden", nullptr, [](Table& t) { t.scene.Find("pileB")->SetActive(false); }, true},
    {"raycaster added", nullptr,
     [](Table& t)
     {
         // Static because the subscription kept in the table outlives this lambda, and the
         // raycaster must outlive the subscription. Its Target stays null, so it never hides the
         // world pass that holds the counter.
         static FakeUiRaycaster ui;
         t.extra = t.events.AddRaycaster(ui);
     },
     true},
    {"raycaster removed",
     [](Table& t)
     {
         static FakeUiRaycaster ui;
         t.extra = t.events.AddRaycaster(ui);
     },
     [](Table& t) { t.extra.Dispose(); }, true},
    {"switched off and on", nullptr,
     [](Table& t)
     {
         // Both calls fall between two frames, so the system ends up in its former state, yet the
         // next frame must raycast again.
         t.events.SetEnabled(false);
         t.events.SetEnabled(true);
     },
     true},
    {"drag threshold changed", nullptr, [](Table& t) { t.events.SetDragThreshold(3); }, true},
    {"invalidated", nullptr, [](Table& t) { t.events.InvalidateRaycast(); }, true},
};

class PointerAtRest : public testing::TestWithParam<RestCase>
{
};

TEST_P(PointerAtRest, IsRaycastOnlyWhenSomethingChanged)
{
    Table table;
    CountingRaycaster counter;
    auto registration = table.events.AddRaycaster(counter);
    if (GetParam().setup)
    {
        GetParam().setup(table);
    }
    // These frames take in what the setup queued. From the next one on nothing changes, so the
    // count must stand still.
    table.Frame();
    table.Frame();
    const int settled = counter.Calls;
    table.Frame();
    EXPECT_EQ(counter.Calls, settled) << "a frame at rest raycast";

    GetParam().change(table);
    table.Frame();
    // For "pointer moved" the difference is 1 after this frame and must still be 1 after the
    // following one: a change is used up by a single raycast.
    EXPECT_EQ(counter.Calls - settled, GetParam().raycasts ? 1 : 0);
    table.Frame();
    EXPECT_EQ(counter.Calls - settled, GetParam().raycasts ? 1 : 0)
        << "the frame after the change raycast again";
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerAtRest, testing::ValuesIn(RestCases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(EventSystem, HoverFollowsTheSceneUnderAStillPointer)
{
    Table table;
    // x 20 is empty space, so the first frame logs nothing and the enter below can only come from
    // pile B moving there.
    table.backend.Move({20, 0});
    table.Frame();
    table.scene.Find("pileB")->GetTransform().SetPosition({20, 0, 0});
    table.Frame();
    EXPECT_THAT(table.log, testing::ElementsAre("pileB:enter"));

    // Switching a collider off does not move the scene's revision: the game says so.
    table.scene.Find("pileB")->GetComponent<Events::BoxCollider2D>()->SetEnabled(false);
    table.events.InvalidateRaycast();
    table.Frame();
    EXPECT_THAT(table.log, testing::ElementsAre("pileB:enter", "pileB:exit"));
}

TEST(EventSystem, RaycastsAgainAfterAHandlerMovedWhatLiesUnderThePointer)
{
    // The drag handler moves pile B under the pointer after this frame's raycast; the next frame,
    // with the pointer still, must see it.
    struct Mover : Scene::Component, Events::IPointerDownHandler
    {
        Scene::GameObject* target = nullptr;
        void OnPointerDown(const Events::PointerEventData&) override
        {
            // z -2 puts pile B in front of the card at -1, because the lower z wins.
            target->GetTransform().SetPosition({0, 0, -2});
        }
    };
    Table table;
    table.scene.Find("card")->AddComponent<Mover>().target = table.scene.Find("pileB");
    table.backend.Press({0, 0});
    table.Frame();
    // No new input arrives here. The move was made during the previous frame's Process, after its
    // raycast, so it must not be taken as already seen.
    table.Frame();
    EXPECT_THAT(table.log, testing::ElementsAre("card:enter", "card:down", "card:exit", "pileB:enter"));
}

TEST(Event, ListenerRemovedByItsHandle)
{
    Events::Event<int> event;
    std::vector<int> seen;
    const auto first = event.AddListener([&](int v) { seen.push_back(v); });
    // The handle is not kept, so this listener stays to the end and contributes 10, 20, 30 and 40.
    event.AddListener([&](int v) { seen.push_back(v * 10); });
    event.Invoke(1);
    EXPECT_TRUE(event.RemoveListener(first));
    EXPECT_FALSE(event.RemoveListener(first));
    event.Invoke(2);
    {
        // The subscription removes its listener at the end of the block: it adds 300 for the third
        // call and nothing for the fourth.
        auto subscription = event.Subscribe([&](int v) { seen.push_back(v * 100); });
        event.Invoke(3);
    }
    event.Invoke(4);
    EXPECT_THAT(seen, testing::ElementsAre(1, 10, 20, 30, 300, 40));
}

TEST(Input, BackKeyArrivesAsEscapeForOneFrame)
{
    Input::InputState input;
    Platform::Application application{{}};
    Backends::Headless::HeadlessBackend backend(input, application);
    backend.KeyDown(Input::KeyCode::Escape);
    backend.Pump();
    EXPECT_TRUE(input.GetKeyDown(Input::KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyUp(Input::KeyCode::Escape));
    backend.Pump();
    EXPECT_TRUE(input.GetKey(Input::KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(Input::KeyCode::Escape));
    backend.Back(); // already held: only the release counts
    backend.Pump();
    // Asking by number ties KeyCode::Escape to the value 27. Like the key down, the key up lasts
    // for one pump.
    EXPECT_TRUE(input.GetKeyUp(static_cast<Input::KeyCode>(27)));
    backend.Pump();
    EXPECT_FALSE(input.GetKeyUp(Input::KeyCode::Escape));
    backend.Press({3, 4});
    backend.Pump();
    // One press shows up both as mouse button 0 and as a single touch.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.TouchCount(), 1);
}
TEST(Physics2DRaycaster, FindsWhatChangedSinceItLastWalkedTheScene)
{
    const struct
    {
        const char* Name;
        std::function<void(Table&)> Change;
        Math::Vector2 At;
        const char* Expected;
    } cases[] = {
        {"a card moved",
         [](Table& t) {
             t.scene.Find("card")->GetTransform().SetPosition({20, 0, -1});
         },
         {20, 0},
         "card"},
        {"a card added",
         [](Table& t) {
             t.Add("new", {30, 0, -1}, {2, 2}, CardLayer);
         },
         {30, 0},
         "new"},
        {"a collider switched off",
         [](Table& t) { t.scene.Find("card")->GetComponent<Events::BoxCollider2D>()->SetEnabled(false); },
         {0, 0},
         "pileA"},
        {"a card hidden", [](Table& t) { t.scene.Find("card")->SetActive(false); }, {0, 0}, "pileA"},
        {"a card destroyed",
         [](Table& t)
         {
             t.scene.Destroy(*t.scene.Find("card"));
             t.scene.FlushDestroyed();
         },
         {0, 0},
         "pileA"},
        {"the card's layer left out of the mask",
         [](Table& t) { t.raycaster->SetEventMask(Scene::LayerMask::Everything().Without(CardLayer)); },
         {0, 0},
         "pileA"},
    };
    for (const auto& c : cases)
    {
        Table table;
        // Makes the raycaster walk the unchanged scene first, so that anything it remembers from
        // that walk would be out of date after the change below.
        ASSERT_EQ(table.events.RaycastTop({0, 0}).Object->Name(), "card") << c.Name;
        c.Change(table);
        // Asked directly, with no frame and no InvalidateRaycast in between, so the raycaster has
        // to notice each kind of change by itself, the switched-off collider included.
        const auto hit = table.events.RaycastTop(c.At);
        ASSERT_NE(hit.Object, nullptr) << c.Name;
        EXPECT_EQ(hit.Object->Name(), c.Expected) << c.Name;
    }
}
} // namespace
