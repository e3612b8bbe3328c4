/*
 * Pins the order in which a scene calls its components, along with its messages, lookups, layers
 * and destruction. Recorder components and the fixture's injector write into one shared log, so an
 * entry is checked by its place among the others and not just by its presence. A frame runs
 * starts, updates, late updates and then the flush of destroyed objects, and the expected lists
 * depend on that order. One suite runs a table of life cycles and another makes each hook throw in
 * turn; the tests after them cover batches and the scene's other services.
 */
#include "engine/Scene/Scene.h"
#include "runtime/Async/UnobservedErrors.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Engine::Scene::Component;
using Engine::Scene::GameObject;
using Engine::Scene::Scene;
using Log = std::vector<std::string>;

// Records every callback as "name:callback"; each callback may run an extra action, and the one
// named by ThrowIn throws once after recording.
class Recorder : public Component
{
  public:
    Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

    // Empty until a test sets them. On an active object, created and enabled already run inside
    // AddComponent, so an action for their first call can only be set in time if the object is
    // inactive or a batch is open.
    std::function<void(Recorder&)> Created, Enabled, Started, Updated, Disabled, Destroyed;
    // Holds the short word that is logged, such as "late". While it is empty, no callback matches.
    std::string ThrowIn;

  protected:
    void OnCreated() override { Record("created", Created); }
    void OnEnabled() override { Record("enabled", Enabled); }
    void OnStarted() override { Record("started", Started); }
    void OnUpdate() override { Record("updated", Updated); }
    // Takes no extra action, but ThrowIn works here too, because Record checks it.
    void OnLateUpdate() override { Record("late", nullptr); }
    void OnDisabled() override { Record("disabled", Disabled); }
    void OnDestroyed() override { Record("destroyed", Destroyed); }

  private:
    void Record(const char* what, const std::function<void(Recorder&)>& action)
    {
        // Recorded before the action and the throw, so a callback that fails still leaves its
        // entry in the log.
        _log.push_back(_name + ":" + what);
        if (action)
        {
            action(*this);
        }
        if (ThrowIn == what)
        {
            // Cleared before throwing, so that later callbacks of the same component run normally.
            ThrowIn.clear();
            throw std::runtime_error(_name + " threw in " + what);
        }
    }
    Log& _log;
    std::string _name;
};

// The injector captures this, so a fixture must stay where it was built; the cases take it by
// reference.
struct Fixture
{
    Scene scene;
    Log log;
    Fixture()
    {
        scene.SetInjector(
            [this](Component& c)
            {
                log.push_back("injected");
                (void)c;
            });
    }
    // The flush comes last, so an object destroyed during an update still exists until the frame's
    // other passes are over.
    void Frame()
    {
        scene.RunStarts();
        scene.RunUpdates();
        scene.RunLateUpdates();
        scene.FlushDestroyed();
    }
};

struct CallbackCase
{
    // Also becomes the test's name, so two names must still differ after their punctuation has
    // been replaced by underscores.
    const char* name;
    std::function<void(Fixture&)> run;
    Log expected;
};

// Each case works on a fresh fixture and compares the whole log. The "--" entries are written by
// the cases themselves and show which callbacks came before a certain step and which after it.
const std::vector<CallbackCase> Cases = {
    {"added to an active object, one frame, then destroyed",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         go.AddComponent<Recorder>(f.log, "a");
         f.Frame();
         // Destroy only marks the object: "--" is logged before "a:disabled". In the following
         // frame the marked object gets no update, only its disabled and destroyed callbacks in
         // the flush.
         f.scene.Destroy(go);
         f.log.push_back("--");
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "a:started", "a:updated", "a:late", "--", "a:disabled",
      "a:destroyed"}},
    {"added to an inactive object waits for activation",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         go.SetActive(false);
         // Injection happens at once even on an inactive object, while created waits for the first
         // activation. The frame in between adds nothing.
         go.AddComponent<Recorder>(f.log, "a");
         f.Frame();
         f.log.push_back("--");
         // Created and enabled run inside this call, without a frame.
         go.SetActive(true);
     },
     {"injected", "--", "a:created", "a:enabled"}},
    {"inactive parent holds back a child's component",
     [](Fixture& f)
     {
         auto& parent = f.scene.CreateObject("parent");
         parent.SetActive(false);
         auto& child = f.scene.CreateObject("child", &parent.GetTransform());
         child.AddComponent<Recorder>(f.log, "c");
         f.log.push_back("--");
         // Only the parent is switched; the child's own flag was on all along. The change travels
         // down, and switching off again gives the child a disabled.
         parent.SetActive(true);
         parent.SetActive(false);
     },
     {"injected", "--", "c:created", "c:enabled", "c:disabled"}},
    {"destroyed before its first frame never starts",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         go.AddComponent<Recorder>(f.log, "a");
         // The component was enabled, so it gets its disabled and destroyed, but the starts and
         // updates of the coming frame pass it over.
         f.scene.Destroy(go);
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "a:disabled", "a:destroyed"}},
    {"never created gets no destroy callbacks",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         go.SetActive(false);
         go.AddComponent<Recorder>(f.log, "a");
         // Destroyed answers to created. This component never got that far, so it goes without a
         // callback.
         f.scene.Destroy(go);
         f.Frame();
     },
     {"injected"}},
    {"deactivated, then destroyed: disabled only once",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         go.AddComponent<Recorder>(f.log, "a");
         // Disabled runs here, at once, which leaves only destroyed for the flush.
         go.SetActive(false);
         f.scene.Destroy(go);
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "a:disabled", "a:destroyed"}},
    {"disabled component: no update, started once over re-enabling",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         f.Frame();
         a.SetEnabled(false);
         f.Frame();
         // Started comes once in a component's life, so the third frame goes from enabled straight
         // to updated.
         a.SetEnabled(true);
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "a:started", "a:updated", "a:late", "a:disabled", "a:enabled",
      "a:updated", "a:late"}},
    {"disabled before start, started when enabled later",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         // The first frame finds the component disabled and leaves no entry. Its start is not lost
         // but waits for the first frame after enabling.
         a.SetEnabled(false);
         f.Frame();
         a.SetEnabled(true);
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "a:disabled", "a:enabled", "a:started", "a:updated", "a:late"}},
    {"disabling itself from OnEnabled",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         // Calls SetEnabled again while the enabling is still under way. The log must show one
         // disabled after that enabled, and the component ends up off.
         a.Enabled = [](Recorder& self) { self.SetEnabled(false); };
         a.SetEnabled(false);
         a.SetEnabled(true);
     },
     // The first enable happens inside AddComponent, before the action was set.
     {"injected", "a:created", "a:enabled", "a:disabled", "a:enabled", "a:disabled"}},
    {"deactivating the object from OnCreated skips enabled",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         // Added while inactive, so that the Created action can be set before the callback runs.
         go.SetActive(false);
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         // Activity is looked at again between created and enabled. The object is off by then, so
         // enabled is left out, and disabled too, as there is nothing for it to undo.
         a.Created = [](Recorder& self) { self.GetGameObject().SetActive(false); };
         go.SetActive(true);
         f.Frame();
     },
     {"injected", "a:created"}},
    {"destroying from OnUpdate waits for the end of the frame",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         auto& b = go.AddComponent<Recorder>(f.log, "b");
         // The object lives on until the flush, but its callbacks stop at once: b, next in line,
         // gets no update, and neither component gets a late update. In the flush both are
         // disabled before either is destroyed.
         a.Updated = [&f](Recorder& self) { f.scene.Destroy(self.GetGameObject()); };
         (void)b;
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "injected", "b:created", "b:enabled", "a:started", "b:started",
      "a:updated", "a:disabled", "b:disabled", "a:destroyed", "b:destroyed"}},
    {"OnDestroyed destroying another object: both go in the same flush",
     [](Fixture& f)
     {
         auto& one = f.scene.CreateObject("one");
         auto& two = f.scene.CreateObject("two");
         auto& a = one.AddComponent<Recorder>(f.log, "a");
         two.AddComponent<Recorder>(f.log, "b");
         // Runs in the middle of the flush and marks a second object. The flush has to pick it up
         // before it ends, which the final count of 0 shows, and it finishes with a before it
         // begins with b.
         a.Destroyed = [&f, &two](Recorder&) { f.scene.Destroy(two); };
         f.scene.Destroy(one);
         f.scene.FlushDestroyed();
         f.log.push_back(std::to_string(f.scene.ObjectCount()));
     },
     {"injected", "a:created", "a:enabled", "injected", "b:created", "b:enabled", "a:disabled", "a:destroyed",
      "b:disabled", "b:destroyed", "0"}},
    {"a component added from OnUpdate starts next frame",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         a.Updated = [&f](Recorder& self)
         {
             self.Updated = nullptr;
             self.GetGameObject().AddComponent<Recorder>(f.log, "b");
         };
         // b is created and enabled during this frame's updates, after the starts have run. It
         // therefore gets neither an update nor a late update now, and begins the next frame with
         // its start.
         f.Frame();
         f.log.push_back("--");
         f.Frame();
     },
     {"injected", "a:created", "a:enabled", "a:started", "a:updated", "injected", "b:created", "b:enabled",
      "a:late", "--", "b:started", "a:updated", "b:updated", "a:late", "b:late"}},
    {"destroying only a component keeps the object",
     [](Fixture& f)
     {
         auto& go = f.scene.CreateObject("go");
         auto& a = go.AddComponent<Recorder>(f.log, "a");
         go.AddComponent<Recorder>(f.log, "b");
         // Destroying a component leaves its object and the sibling b alone. a never starts, gets
         // its last two callbacks in the flush, and one component remains.
         f.scene.Destroy(a);
         f.Frame();
         f.log.push_back(std::to_string(go.Components().size()));
     },
     {"injected", "a:created", "a:enabled", "injected", "b:created", "b:enabled", "b:started", "b:updated",
      "b:late", "a:disabled", "a:destroyed", "1"}},
};

class ComponentCallbackOrder : public testing::TestWithParam<CallbackCase>
{
};

TEST_P(ComponentCallbackOrder, RunsInFixedOrder)
{
    Fixture fixture;
    GetParam().run(fixture);
    EXPECT_EQ(fixture.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentCallbackOrder, testing::ValuesIn(Cases),
                         [](const auto& info)
                         {
                             // gtest allows only letters, digits and underscores here, so
                             // "component: no update" turns into "component__no_update".
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 // isalnum is undefined for negative values, which a plain char
                                 // may hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                 {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// Collects what reaches the handler for unobserved errors while it lives.
class ErrorCatcher
{
  public:
    // Installing a handler returns the one before it, which the destructor puts back. Catchers
    // that overlap must therefore end in the reverse order of their creation.
    ErrorCatcher()
        : _previous(Async::SetUnobservedErrorHandler(
              [this](std::exception_ptr error)
              {
                  try
                  {
                      // An exception_ptr gives no access to the message, so the error is thrown
                      // again and caught by its type.
                      std::rethrow_exception(error);
                  }
                  catch (const std::exception& e)
                  {
                      Messages.push_back(e.what());
                  }
              }))
    {
    }
    // The installed handler holds this, so a copy would not receive the errors, and its destructor
    // would restore the handler a second time.
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;
    ~ErrorCatcher() { Async::SetUnobservedErrorHandler(std::move(_previous)); }

    // Declared before _previous and so constructed first: the vector is ready when the handler is
    // installed.
    std::vector<std::string> Messages;

  private:
    Async::UnobservedErrorHandler _previous;
};

class ThrowingHook : public testing::TestWithParam<const char*>
{
};

// Whichever hook throws, every callback still comes in its order (the thrower's own later ones
// too), queued starts still start, the flush frees the objects, and the next objects live and die
// as usual.
TEST_P(ThrowingHook, IsReportedAndTheSceneGoesOn)
{
    ErrorCatcher errors;
    Fixture f;
    // Takes out the "injected" entries, so the log below holds hooks alone.
    f.scene.SetInjector(nullptr);
    GameObject* thrower = nullptr;
    GameObject* neighbour = nullptr;
    {
        // Inside a batch, so that ThrowIn is set before the component is created.
        Scene::CallbackBatch batch(f.scene);
        thrower = &f.scene.CreateObject("thrower");
        thrower->AddComponent<Recorder>(f.log, "t").ThrowIn = GetParam();
        // Comes after the thrower in each pass, so an error that broke off a pass would show as a
        // missing "b:" entry.
        neighbour = &f.scene.CreateObject("neighbour");
        neighbour->AddComponent<Recorder>(f.log, "b");
    }
    // Errors from created and enabled fall when the batch closes, those from started, updated and
    // late in this frame, and those from disabled and destroyed in the next. The expected log is
    // the same for all seven.
    f.Frame();
    f.scene.Destroy(*thrower);
    f.scene.Destroy(*neighbour);
    f.log.push_back("--");
    f.Frame();
    f.log.push_back(std::to_string(f.scene.ObjectCount()));

    auto& later = f.scene.CreateObject("later");
    later.AddComponent<Recorder>(f.log, "c");
    f.Frame();
    f.scene.Destroy(later);
    f.Frame();
    f.log.push_back(std::to_string(f.scene.ObjectCount()));

    EXPECT_EQ(f.log,
              (Log{"t:created",  "t:enabled",   "b:created",   "b:enabled",  "t:started",   "b:started",
                   "t:updated",  "b:updated",   "t:late",      "b:late",     "--",          "t:disabled",
                   "b:disabled", "t:destroyed", "b:destroyed", "0",          "c:created",   "c:enabled",
                   "c:started",  "c:updated",   "c:late",      "c:disabled", "c:destroyed", "0"}));
    // Exactly one report is allowed: the error must neither get lost nor be passed on twice.
    EXPECT_THAT(errors.Messages, testing::ElementsAre(std::string("t threw in ") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachHook, ThrowingHook,
                         testing::Values("created", "enabled", "started", "updated", "late", "disabled",
                                         "destroyed"),
                         [](const auto& info) { return std::string(info.param); });

// Looks for a Recorder on its own object while being created. The tests add it before the
// Recorder, so it sees one only if created waited until both were attached.
class SiblingProbe : public Component
{
  public:
    bool SawSibling = false;

  protected:
    void OnCreated() override { SawSibling = GetGameObject().GetComponent<Recorder>() != nullptr; }
};

TEST(CallbackBatch, InjectsEveryComponentBeforeAnyIsCreated)
{
    Fixture f;
    SiblingProbe* probe = nullptr;
    {
        // Holds back injection and callbacks for as long as it lives. Closing the block injects
        // every waiting component and then creates them.
        Scene::CallbackBatch batch(f.scene);
        auto& go = f.scene.CreateObject("prefab");
        probe = &go.AddComponent<SiblingProbe>();
        go.AddComponent<Recorder>(f.log, "a");
        EXPECT_TRUE(f.log.empty());
    }
    EXPECT_TRUE(probe->SawSibling);
    // Two injections, for the probe and the recorder, stand before the first created. The probe
    // itself writes nothing to the log.
    EXPECT_EQ(f.log, (Log{"injected", "injected", "a:created", "a:enabled"}));
}

TEST(CallbackBatch, AComponentWhoseInjectionFailsIsReportedAndNeverCreated)
{
    ErrorCatcher errors;
    Fixture f;
    // Replaces the fixture's injector, so there are no "injected" entries either, and fails for
    // the probe alone.
    f.scene.SetInjector(
        [](Component& component)
        {
            if (dynamic_cast<SiblingProbe*>(&component) != nullptr)
            {
                throw std::runtime_error("no binding for the probe");
            }
        });
    GameObject* prefab = nullptr;
    SiblingProbe* probe = nullptr;
    {
        Scene::CallbackBatch batch(f.scene);
        prefab = &f.scene.CreateObject("prefab");
        probe = &prefab->AddComponent<SiblingProbe>();
        prefab->AddComponent<Recorder>(f.log, "a");
    }
    f.Frame();
    // The probe stays on its object but never gets past this stage, while the Recorder beside it
    // runs through its whole life. Destroying the object removes both, as the final count of 0
    // shows.
    EXPECT_EQ(probe->Stage(), Engine::Scene::ComponentStage::Attached);
    EXPECT_FALSE(probe->SawSibling);
    f.scene.Destroy(*prefab);
    f.Frame();
    EXPECT_EQ(f.log, (Log{"a:created", "a:enabled", "a:started", "a:updated", "a:late", "a:disabled",
                          "a:destroyed"}));
    EXPECT_THAT(errors.Messages, testing::ElementsAre("no binding for the probe"));
    EXPECT_EQ(f.scene.ObjectCount(), 0u);
}

class MessageReceiver : public Component
{
  public:
    std::vector<std::string> Received;
    MessageReceiver()
    {
        // Registered in the constructor, so the handler does not depend on the created callback
        // having run.
        HandleMessage("OnAnswer", [this](const std::string& argument) { Received.push_back(argument); });
    }
};

TEST(SceneMessages, ReachTheNamedActiveObjectOnly)
{
    Scene scene;
    auto& listener = scene.CreateObject("Listener");
    auto& receiver = listener.AddComponent<MessageReceiver>();

    // The result says whether a handler took the message. It is false when the object lacks a
    // handler for the method, when no object has the name, and when the object is inactive.
    EXPECT_TRUE(scene.SendMessage("Listener", "OnAnswer", "0"));
    EXPECT_FALSE(scene.SendMessage("Listener", "OnOther", "1"));
    EXPECT_FALSE(scene.SendMessage("Nobody", "OnAnswer", "2"));
    listener.SetActive(false);
    EXPECT_FALSE(scene.SendMessage("Listener", "OnAnswer", "3"));
    EXPECT_THAT(receiver.Received, testing::ElementsAre("0"));
}

TEST(SceneLookups, FindComponentsOnChildrenAndDescendantsIncludingInactive)
{
    Scene scene;
    Log log;
    auto& root = scene.CreateObject("root");
    auto& child = scene.CreateObject("child", &root.GetTransform());
    auto& grandchild = scene.CreateObject("grandchild", &child.GetTransform());
    auto& onChild = child.AddComponent<Recorder>(log, "c");
    auto& onGrandchild = grandchild.AddComponent<Recorder>(log, "g");
    // Makes the grandchild inactive in the hierarchy as well, though its own flag stays on. The
    // checks below rely on that difference.
    child.SetActive(false);

    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    // Without the argument, inactive objects are passed over; with true they are found, a parent
    // before its children.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &onChild);
    EXPECT_THAT(root.GetComponentsInChildren<Recorder>(true), testing::ElementsAre(&onChild, &onGrandchild));
    // The search begins at the object itself, and it answers here although the object is inactive
    // in the hierarchy.
    EXPECT_EQ(grandchild.GetComponentInParent<Recorder>(), &onGrandchild);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(grandchild.ActiveSelf());
    child.SetActive(true);
    EXPECT_THAT(root.GetComponentsInChildren<Recorder>(), testing::ElementsAre(&onChild, &onGrandchild));
}

TEST(SceneLayers, NamesAndRange)
{
    Scene scene;
    scene.Layers().SetName(8, "Cards");
    EXPECT_EQ(scene.Layers().NameToLayer("Cards"), 8);
    // This name is there without having been set; an unknown name gives -1 instead of throwing.
    EXPECT_EQ(scene.Layers().NameToLayer("UI"), 5);
    EXPECT_EQ(scene.Layers().NameToLayer("Missing"), -1);
    auto& go = scene.CreateObject("go");
    go.SetLayer(31);
    EXPECT_EQ(go.Layer(), 31);
    // 31 is the highest layer accepted, so the values just outside the range, 32 and -1, must both
    // throw.
    EXPECT_THROW(go.SetLayer(32), std::out_of_range);
    EXPECT_THROW(go.SetLayer(-1), std::out_of_range);
    const auto mask = Engine::Scene::LayerMask::Everything().Without(8);
    EXPECT_FALSE(mask.Contains(8));
    // With returns a new mask; the constant one it is called on still lacks layer 8.
    EXPECT_TRUE(mask.With(8).Contains(8));
}

TEST(SceneDestroy, TellsListenersBeforeFreeing)
{
    Scene scene;
    std::vector<std::string> destroyed;
    // The object is still alive while listeners run, so its name can be read. The name is copied
    // because the object is freed afterwards.
    auto subscription = scene.SubscribeDestroyed([&](GameObject& go) { destroyed.push_back(go.Name()); });
    auto& root = scene.CreateObject("root");
    scene.CreateObject("child", &root.GetTransform());
    // Takes the child along. Nobody is told until the flush, which then names the parent before
    // the child.
    scene.Destroy(root);
    EXPECT_TRUE(destroyed.empty());
    scene.FlushDestroyed();
    EXPECT_THAT(destroyed, testing::ElementsAre("root", "child"));
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST(SceneDestroy, ListenerUnsubscribedByAnEarlierOneHearsNoMore)
{
    // A holder of object references that goes away when it hears of the first destroyed object.
    struct Holder
    {
        Lifetime::Subscription Destroyed;
    };
    Scene scene;
    std::vector<std::string> heard;
    auto holder = std::make_unique<Holder>();
    // Subscribed before the holder, so it is called first for each object. Its reset during "a"
    // must silence the holder in that same round, which is why "holder:a" is missing as well as
    // "holder:b".
    auto first = scene.SubscribeDestroyed(
        [&](GameObject& go)
        {
            heard.push_back("first:" + go.Name());
            holder.reset();
        });
    holder->Destroyed =
        scene.SubscribeDestroyed([&](GameObject& go) { heard.push_back("holder:" + go.Name()); });
    // Both objects are marked before the flush, so a single flush makes two rounds of calls; in
    // the second the holder is already gone.
    scene.Destroy(scene.CreateObject("a"));
    scene.Destroy(scene.CreateObject("b"));
    scene.FlushDestroyed();
    EXPECT_THAT(heard, testing::ElementsAre("first:a", "first:b"));
}
} // namespace
