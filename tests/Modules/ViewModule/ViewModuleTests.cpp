/*
 * Checks how controllers, views and view-side controllers find each other, through the module's
 * registry or on their shared scene object. The fixture installs the real modules into a root
 * container and gives the scene an injector made from it, so adding a component is enough to
 * inject and register it. Destroying the object takes the controller out again, and later lookups
 * fail with an error that names the type. Separate tests use the registry without a scene and
 * check how a view blocks its UI.
 */
#include "Core/ApplicationInstaller.h"
#include "Core/DI/IInjectedComponent.h"
#include "Core/DynamicInstaller.h"
#include "Modules/ViewModule/Controller.h"
#include "Modules/ViewModule/ControllerNotFoundError.h"
#include "Modules/ViewModule/ControllerRegistry.h"
#include "Modules/ViewModule/IControllerRegistry.h"
#include "Modules/ViewModule/IViewModule.h"
#include "Modules/ViewModule/View.h"
#include "Modules/ViewModule/ViewController.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using namespace Vantrel::Modules::ViewModule;

// These empty interfaces exist to be distinct types, since a lookup goes by interface type.
class IPanelView : public IView
{
};
class IPanelController : public IController
{
};
// No class implements this one, so looking it up must fail even while other controllers are
// registered.
class IMissingController : public IController
{
};
class IPanelViewController : public IViewController
{
};

// The view and its view-side controller name each other's interface as template argument; that is
// how one finds the other on the same object.
class PanelView final : public View<IPanelViewController>, public IPanelView
{
};
class PanelViewController final : public ViewController<IPanelView>, public IPanelViewController
{
};

class PanelController final : public Controller<IPanelView>, public IPanelController
{
  public:
    // Where the controller reports what it sees while being destroyed (the test object outlives it).
    IPanelView** ViewSeenAtDestruction = nullptr;

  protected:
    void OnDestruction() override
    {
        // The base hook runs first, so the view is read in the state that hook leaves behind.
        Controller::OnDestruction();
        if (ViewSeenAtDestruction != nullptr)
        {
            *ViewSeenAtDestruction = View();
        }
    }
};

class ViewModuleTests : public ::testing::Test
{
  protected:
    ViewModuleTests()
    {
        // The crash module routes its pause listeners to the published root.
        Vantrel::Core::ApplicationInstaller::PublishRootContainer(_root);
        Vantrel::Core::DynamicInstaller::Install(_root);
        // Set before a test creates objects, because components are injected as they are added.
        _scene.SetInjector(Vantrel::Core::DI::MakeSceneInjector(_root));
    }

    // The published root is static, so it is withdrawn before this fixture's container is
    // destroyed.
    ~ViewModuleTests() override { Vantrel::Core::ApplicationInstaller::ResetRootContainer(); }

    IViewModule& Module() { return *_root.Resolve<IViewModule>(); }

    Di::DiContainer _root;
    // Declared after the container and so destroyed first: remaining components go while the
    // container they were injected from still exists.
    Engine::Scene::Scene _scene;
};

TEST_F(ViewModuleTests, AControllerIsFoundFromItsInjectionUntilItsDestruction)
{
    auto& object = _scene.CreateObject("panel");
    auto& view = object.AddComponent<PanelView>();
    auto& controller = object.AddComponent<PanelController>();

    EXPECT_EQ(&Module().Get<IPanelController>(), &controller);
    EXPECT_EQ(controller.View(), &view);

    // Starts as a real view, so the null checked below must have been written by the destruction
    // hook.
    IPanelView* seenAtDestruction = &view;
    controller.ViewSeenAtDestruction = &seenAtDestruction;
    _scene.Destroy(object);
    _scene.FlushDestroyed();

    EXPECT_EQ(seenAtDestruction, nullptr);
    try
    {
        Module().Get<IPanelController>();
        FAIL() << "expected ControllerNotFoundError";
    }
    catch (const ControllerNotFoundError& error)
    {
        // The name includes the enclosing namespace; the unnamed one is written as {anonymous}.
        EXPECT_STREQ(error.what(), "No controller of type "
                                   "{anonymous}.IPanelController is registered.");
    }
}

TEST_F(ViewModuleTests, AskingForAnInterfaceNoControllerHasNamesItsFullName)
{
    auto& object = _scene.CreateObject("panel");
    object.AddComponent<PanelController>();

    // The expected text is built from the type's own full name, so the message and the type system
    // cannot drift apart.
    const std::string expected = "No controller of type " +
                                 std::string(Di::TypeId::Of<IMissingController>().FullName()) +
                                 " is registered.";
    try
    {
        Module().Get<IMissingController>();
        FAIL() << "expected ControllerNotFoundError";
    }
    catch (const ControllerNotFoundError& error)
    {
        EXPECT_EQ(error.what(), expected);
    }
}

TEST_F(ViewModuleTests, LoadIsNotSupported)
{
    EXPECT_THROW(Module().Load<IPanelController>(), NotImplementedError);
}

TEST_F(ViewModuleTests, ViewAndViewSideControllerFindEachOtherOnTheirObject)
{
    auto& object = _scene.CreateObject("panel");
    auto& view = object.AddComponent<PanelView>();
    auto& viewController = object.AddComponent<PanelViewController>();

    // The view was added before its controller and still finds it, so the result does not depend
    // on the order of adding.
    EXPECT_EQ(view.Controller(), &viewController);
    EXPECT_EQ(viewController.View(), &view);
    // An object without a view gives null, not an error.
    auto& bare = _scene.CreateObject("bare").AddComponent<PanelViewController>();
    EXPECT_EQ(bare.View(), nullptr);
}

class Marker : public IController
{
};
class OtherMarker : public IController
{
};
class FirstPanel final : public Marker
{
};
// Holds two separate IController bases, one through each marker. A direct conversion to
// IController would be ambiguous, so the test casts to Marker first.
class SecondPanel final : public Marker, public OtherMarker
{
};

TEST(ControllerRegistryTests, KeepsEachControllerOnceAndFindsTheFirstInRegistrationOrder)
{
    auto model = std::make_shared<ViewModel>();
    ControllerRegistry registry(model);
    FirstPanel first;
    SecondPanel second;

    registry.AddController(first);
    registry.AddController(static_cast<Marker&>(second));
    // Adding a controller again changes nothing: the count stays at 2.
    registry.AddController(first);
    EXPECT_EQ(model->Controllers.size(), 2u);

    Marker* marker = nullptr;
    ASSERT_TRUE(registry.TryGetController(marker));
    EXPECT_EQ(marker, &first);
    OtherMarker* other = nullptr;
    ASSERT_TRUE(registry.TryGetController(other));
    // Registered through its Marker side but found through OtherMarker, so the search looks at the
    // whole object. The cast gives the address of that base for the comparison.
    EXPECT_EQ(other, static_cast<OtherMarker*>(&second));

    EXPECT_TRUE(registry.RemoveController(first));
    EXPECT_FALSE(registry.RemoveController(first));
    // With the first gone, the second is now the earliest Marker registered.
    ASSERT_TRUE(registry.TryGetController(marker));
    EXPECT_EQ(marker, static_cast<Marker*>(&second));
    EXPECT_TRUE(registry.RemoveController(static_cast<Marker&>(second)));
    EXPECT_FALSE(registry.TryGetController(marker));
    // A failed lookup clears the output pointer, which still held the second panel from the lookup
    // before.
    EXPECT_EQ(marker, nullptr);
}

TEST(UIBlockerTests, BlocksAreNotCountedTheFirstReleaseUnblocks)
{
    Engine::Scene::Scene scene;
    auto& viewObject = scene.CreateObject("popup");
    auto& blockerObject = scene.CreateObject("blocker", &viewObject.GetTransform());
    auto& blocker = blockerObject.AddComponent<UIBlocker>();
    // Starts inactive, so the active state checked below can be credited to BlockUI.
    blockerObject.SetActive(false);
    auto& view = viewObject.AddComponent<PanelView>();
    view.SetUIBlocker(blocker);

    auto first = view.BlockUI();
    auto second = view.BlockUI();
    EXPECT_TRUE(blockerObject.ActiveSelf());
    // The second block is still held, yet the blocker goes inactive. Code that overlaps two blocks
    // must not expect the UI to stay blocked until both are released.
    first->Dispose();
    EXPECT_FALSE(blockerObject.ActiveSelf());
    // Releasing the remaining block is harmless and leaves the blocker inactive.
    second->Dispose();
    EXPECT_FALSE(blockerObject.ActiveSelf());
}
} // namespace
