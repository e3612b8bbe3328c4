/*
 * Checks which contracts the binding helpers register for a class, in which order, and which of
 * them can be reached from the published root. Binding with lifetime looks at what the
 * implementation derives from and adds those lifetime and listener contracts, while plain binding
 * registers just what it is given. Small modules show that a pause listener hidden behind a facade
 * still reaches the root as the module's own instance. The last test covers models, which enter
 * the registry as they are created. Binding a listener needs a published root, so the tests that
 * do so publish one first.
 */
#include "Core/ApplicationInstaller.h"
#include "Core/DI/DiContainerExtensions.h"
#include "Core/DI/SubContainerInstaller.h"
#include "Core/Model/ModelRegistry.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/ITickable.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vantrel::Core::ApplicationInstaller;
using Vantrel::Core::IAppFocusListener;
using Vantrel::Core::IAppPauseListener;
using Vantrel::Core::DI::DiContainerExtensions;
using Vantrel::Core::DI::SubContainerInstaller;
using Vantrel::Core::Model::IModelRegistry;
using Vantrel::Core::Model::ModelRegistry;

class ILogTarget
{
  public:
    virtual ~ILogTarget() = default;
};
class IUnrelated
{
  public:
    virtual ~IUnrelated() = default;
};

// Has two lifetime contracts besides its own interface, so the table below can show both the added
// contracts and their order.
class StartAndLateEnd final : public ILogTarget, public Di::IInitializable, public Di::ILateDisposable
{
  public:
    void Initialize() override {}
    void LateDispose() override {}
};
class Ticker final : public Di::ITickable
{
  public:
    void Tick() override {}
};

class IRollingLog
{
  public:
    virtual ~IRollingLog() = default;
};
class PauseRecorder final : public IRollingLog, public IAppPauseListener
{
  public:
    void OnAppPause(bool isPause) override { Calls.push_back(isPause); }
    std::vector<bool> Calls;
};
class FocusAndTick final : public IAppFocusListener, public Di::ITickable
{
  public:
    void OnAppFocus(bool) override {}
    void Tick() override {}
};

// Every test runs with a clean published root.
class DiContainerExtensionsTests : public ::testing::Test
{
  protected:
    // Leaves no root published at all, which the test for the missing root depends on.
    void SetUp() override { ApplicationInstaller::ResetRootContainer(); }
    void TearDown() override { ApplicationInstaller::ResetRootContainer(); }
};

std::vector<Di::TypeId> Ids(std::initializer_list<Di::TypeId> ids)
{
    return ids;
}

TEST_F(DiContainerExtensionsTests, LifetimeBindingsAddTheContractsTheImplementationHas)
{
    // Each row runs one binding call and lists the contracts it should leave, in order.
    // FocusAndTick, for example, gives ITickable as a lifetime contract, then IAppFocusListener,
    // then the class itself because no other type was given.
    const struct
    {
        const char* Name;
        std::function<void(Di::DiContainer&)> Bind;
        std::vector<Di::TypeId> Expected;
    } cases[] = {
        {"lifetime contracts first, then the given one",
         [](Di::DiContainer& c) { DiContainerExtensions::BindWithLifetime<ILogTarget, StartAndLateEnd>(c); },
         Ids({Di::TypeId::Of<Di::IInitializable>(), Di::TypeId::Of<Di::ILateDisposable>(),
              Di::TypeId::Of<ILogTarget>()})},
        {"a given type the implementation does not implement is dropped",
         [](Di::DiContainer& c)
         { DiContainerExtensions::BindWithLifetime<IUnrelated, ILogTarget, StartAndLateEnd>(c); },
         Ids({Di::TypeId::Of<Di::IInitializable>(), Di::TypeId::Of<Di::ILateDisposable>(),
              Di::TypeId::Of<ILogTarget>()})},
        {"bound to itself", [](Di::DiContainer& c) { DiContainerExtensions::BindWithLifetime<Ticker>(c); },
         Ids({Di::TypeId::Of<Di::ITickable>(), Di::TypeId::Of<Ticker>()})},
        {"a given lifetime contract is listed once",
         [](Di::DiContainer& c) { DiContainerExtensions::BindWithLifetime<Di::ITickable, Ticker>(c); },
         Ids({Di::TypeId::Of<Di::ITickable>()})},
        {"listeners after the lifetime contracts",
         [](Di::DiContainer& c) { DiContainerExtensions::BindWithLifetime<FocusAndTick>(c); },
         Ids({Di::TypeId::Of<Di::ITickable>(), Di::TypeId::Of<IAppFocusListener>(),
              Di::TypeId::Of<FocusAndTick>()})},
        {"plain binding adds nothing",
         [](Di::DiContainer& c) { DiContainerExtensions::Bind<ILogTarget, StartAndLateEnd>(c); },
         Ids({Di::TypeId::Of<ILogTarget>()})},
        {"with self",
         [](Di::DiContainer& c) { DiContainerExtensions::BindWithSelf<ILogTarget, StartAndLateEnd>(c); },
         Ids({Di::TypeId::Of<ILogTarget>(), Di::TypeId::Of<StartAndLateEnd>()})},
    };
    for (const auto& c : cases)
    {
        // A new container for each row, so the list holds only what that row has bound.
        Di::DiContainer root;
        // Needed by the row with a focus listener, since binding a listener fails without a
        // published root. The other rows do not depend on it.
        ApplicationInstaller::PublishRootContainer(root);
        c.Bind(root);
        // Comparing the vectors checks the order and any repeated entry, not just which contracts
        // are present.
        EXPECT_EQ(root.GetContracts(), c.Expected) << c.Name;
    }
}

// A module that binds a pause listener under a facade interface only, and another with plain Bind.
class ListenerModule final : public SubContainerInstaller<ListenerModule>
{
  public:
    explicit ListenerModule(bool withLifetime) : _withLifetime(withLifetime) {}
    // Names only the facade. If the root finds the pause listener, it comes from the way the
    // listener was bound and not from this list.
    std::vector<Di::TypeId> ExposeTypes() const override { return {Di::TypeId::Of<IRollingLog>()}; }

  protected:
    void InstallBindings(Di::DiContainer& sub) override
    {
        if (_withLifetime)
        {
            DiContainerExtensions::BindWithLifetime<IRollingLog, PauseRecorder>(sub).AsSingle();
        }
        else
        {
            // PauseRecorder is still a pause listener here, but plain binding does not look for
            // that, so the root is not told.
            DiContainerExtensions::Bind<IRollingLog, PauseRecorder>(sub).AsSingle();
        }
    }

  private:
    bool _withLifetime;
};

TEST_F(DiContainerExtensionsTests, APauseListenerInAModuleIsReachedFromTheRootOnlyWithLifetimeBinding)
{
    Di::DiContainer root;
    ApplicationInstaller::PublishRootContainer(root);
    // Both modules expose IRollingLog, so the root sees two facades but only one listener, the one
    // from this first module.
    ListenerModule::Install(root, true);
    ListenerModule::Install(root, false);

    const auto listeners = root.ResolveAll<IAppPauseListener>();
    ASSERT_EQ(listeners.size(), 1u);
    // The very instance the module hands out under its facade.
    const auto facades = root.ResolveAll<IRollingLog>();
    ASSERT_EQ(facades.size(), 2u);
    // The two pointers refer to different base classes of one object, so both are cast to the
    // concrete class before they are compared. The first facade belongs to the module installed
    // first.
    EXPECT_EQ(dynamic_cast<PauseRecorder*>(listeners[0].get()),
              dynamic_cast<PauseRecorder*>(facades[0].get()));
    // Asking again returns the same instance, so the route to the root does not make a new
    // listener for each call.
    EXPECT_EQ(root.ResolveAll<IAppPauseListener>()[0], listeners[0]);
}

class ICrashSnapshot
{
  public:
    virtual ~ICrashSnapshot() = default;
};
class SnapshotRecorder final : public ICrashSnapshot, public IAppPauseListener
{
  public:
    void OnAppPause(bool) override {}
};

// Two pause listeners in one module, in different scopes, as the crash module binds them.
class TwoListenerModule final : public SubContainerInstaller<TwoListenerModule>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override
    {
        return {Di::TypeId::Of<IRollingLog>(), Di::TypeId::Of<ICrashSnapshot>()};
    }

  protected:
    void InstallBindings(Di::DiContainer& sub) override
    {
        // The two listeners share the contract IAppPauseListener but differ in implementation and
        // scope, so each route to the root has to lead back to its own binding.
        DiContainerExtensions::BindWithLifetime<IRollingLog, PauseRecorder>(sub).AsSingle();
        DiContainerExtensions::BindWithLifetime<ICrashSnapshot, SnapshotRecorder>(sub).AsCached();
    }
};

TEST_F(DiContainerExtensionsTests, TwoPauseListenersOfOneModuleReachTheRootAsTheirOwnInstances)
{
    Di::DiContainer root;
    ApplicationInstaller::PublishRootContainer(root);
    TwoListenerModule::Install(root);

    // The order follows the bindings in the module: PauseRecorder first, SnapshotRecorder second.
    const auto listeners = root.ResolveAll<IAppPauseListener>();
    ASSERT_EQ(listeners.size(), 2u);
    // The cast gives null for the wrong class, so swapped listeners would fail here as well as a
    // second instance would.
    EXPECT_EQ(dynamic_cast<PauseRecorder*>(listeners[0].get()),
              dynamic_cast<PauseRecorder*>(root.Resolve<IRollingLog>().get()));
    EXPECT_EQ(dynamic_cast<SnapshotRecorder*>(listeners[1].get()),
              dynamic_cast<SnapshotRecorder*>(root.Resolve<ICrashSnapshot>().get()));
    // Compares the pointers of both answers, so a listener made anew in either scope would show.
    EXPECT_EQ(root.ResolveAll<IAppPauseListener>(), listeners);
}

TEST_F(DiContainerExtensionsTests, AListenerBoundInTheRootItselfIsFoundOnce)
{
    Di::DiContainer root;
    ApplicationInstaller::PublishRootContainer(root);
    DiContainerExtensions::BindWithLifetime<IRollingLog, PauseRecorder>(root).AsSingle();

    // The container is both the place of the binding and the published root. Registering the
    // listener directly and routing it to the root as well would give 2.
    EXPECT_EQ(root.ResolveAll<IAppPauseListener>().size(), 1u);
}

TEST_F(DiContainerExtensionsTests, BindingAListenerWithoutAPublishedRootFails)
{
    Di::DiContainer container;
    try
    {
        // The binding call itself has to throw. Nothing is resolved, so the mistake shows up at
        // installation and not at the first pause.
        DiContainerExtensions::BindWithLifetime<IRollingLog, PauseRecorder>(container);
        FAIL() << "expected an error";
    }
    catch (const std::logic_error& error)
    {
        // Looks for a part of the message only, and prints the whole text if that part is absent.
        EXPECT_NE(std::string(error.what()).find("no root container"), std::string::npos) << error.what();
    }
    // A class that listens to nothing needs no root.
    EXPECT_NO_THROW(DiContainerExtensions::BindWithLifetime<Ticker>(container));
}

struct FirstModel
{
};
// Depends on FirstModel, so the container has to finish that model, and have it registered, before
// this one.
struct SecondModel
{
    using Dependencies = Di::Inject<FirstModel>;
    explicit SecondModel(std::shared_ptr<FirstModel>) {}
};
class IThirdModel
{
  public:
    virtual ~IThirdModel() = default;
};
class ThirdModel final : public IThirdModel
{
};

TEST_F(DiContainerExtensionsTests, ModelsAreRegisteredOnceEachInCreationOrder)
{
    Di::DiContainer root;
    // The registry is bound in the root and the models in a sub-container, so the models find it
    // through their parent.
    DiContainerExtensions::Bind<IModelRegistry, ModelRegistry>(root).AsSingle();
    Di::DiContainer& module = root.CreateSubContainer();
    DiContainerExtensions::BindModel<FirstModel>(module);
    DiContainerExtensions::BindModel<SecondModel>(module);
    DiContainerExtensions::BindModel<IThirdModel, ThirdModel>(module);
    auto registry = root.Resolve<IModelRegistry>();

    // The three bindings above have created nothing yet, so nothing is registered.
    EXPECT_TRUE(registry->GetModels().empty());
    // Bound last but resolved first, which separates creation order from binding order.
    auto third = module.Resolve<IThirdModel>();
    auto second = module.Resolve<SecondModel>(); // makes FirstModel first
    // Returns the existing model. A registration on each resolve would make four entries instead
    // of three.
    module.Resolve<SecondModel>();

    const auto models = registry->GetModels();
    ASSERT_EQ(models.size(), 3u);
    // The entry names the implementation, although the model was bound and resolved as
    // IThirdModel.
    EXPECT_EQ(models[0].Type, Di::TypeId::Of<ThirdModel>());
    // The registry keeps an untyped pointer to the implementation. The interface pointer is cast
    // to ThirdModel before it becomes void*, because a base class may lie at another address than
    // the whole object.
    EXPECT_EQ(models[0].Instance.get(), static_cast<void*>(dynamic_cast<ThirdModel*>(third.get())));
    EXPECT_EQ(models[1].Type, Di::TypeId::Of<FirstModel>());
    EXPECT_EQ(models[2].Type, Di::TypeId::Of<SecondModel>());
    EXPECT_EQ(models[2].Instance, std::static_pointer_cast<void>(second));
}
} // namespace
