/*
 * Checks the border between a module's child container and its parent: which types, signals,
 * lifetime passes and injected components may cross it. The tests share one configurable module,
 * whose options choose what is bound, exposed and declared, and which can hand its child container
 * back to the test. The same question is then put to both containers, and the answers have to
 * differ where the module keeps something to itself. Lifetime order is checked through a journal
 * that recorders in several containers write to together.
 */
#include "Core/DI/ISignalBus.h"
#include "Core/DI/SignalBusWrapperInstaller.h"
#include "Core/DI/SubContainerInstaller.h"
#include "runtime/Di/IFixedTickable.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/ILateTickable.h"
#include "runtime/Di/ITickable.h"
#include "runtime/Di/ResolveError.h"
#include "runtime/Di/SignalError.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Vantrel::Core::DI::DiContainerExtensions;
using Vantrel::Core::DI::ISignalBus;
using Vantrel::Core::DI::SubContainerInstaller;

using Journal = std::vector<std::string>;

class IInternal
{
  public:
    virtual ~IInternal() = default;
    virtual int Value() const = 0;
};
class Internal final : public IInternal
{
  public:
    int Value() const override { return 42; }
};

class IFacade
{
  public:
    virtual ~IFacade() = default;
    virtual int Forwarded() const = 0;
};
// Stands for a module's public side: the parent may hold the facade, while the service behind it
// is resolved inside the module.
class Facade final : public IFacade
{
  public:
    using Dependencies = Di::Inject<IInternal>;
    explicit Facade(std::shared_ptr<IInternal> internal) : _internal(std::move(internal)) {}
    int Forwarded() const override { return _internal->Value(); }

  private:
    std::shared_ptr<IInternal> _internal;
};

// A service of every lifetime contract that writes "<name>.<pass>" into a shared journal.
class LifetimeRecorder final : public Di::IInitializable,
                               public Lifetime::IDisposable,
                               public Di::ITickable,
                               public Di::ILateTickable,
                               public Di::IFixedTickable,
                               public Di::ILateDisposable
{
  public:
    // Recorders from different containers get the same journal, so its entries show the order
    // across module borders.
    LifetimeRecorder(std::shared_ptr<Journal> journal, std::string name)
        : _journal(std::move(journal)), _name(std::move(name))
    {
    }
    void Initialize() override { Write("Initialize"); }
    void Dispose() override { Write("Dispose"); }
    void Tick() override { Write("Tick"); }
    void LateTick() override { Write("LateTick"); }
    void FixedTick() override { Write("FixedTick"); }
    void LateDispose() override { Write("LateDispose"); }

  private:
    // Gives entries such as "module.Tick", which name both the container and the pass.
    void Write(const char* pass) { _journal->push_back(_name + "." + pass); }

    std::shared_ptr<Journal> _journal;
    std::string _name;
};
// Has only two contracts, so it is missing from the expected journals of Tick, LateTick, FixedTick
// and Dispose.
class EarlyRecorder final : public Di::IInitializable, public Di::ILateDisposable
{
  public:
    explicit EarlyRecorder(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void Initialize() override { _journal->push_back("early.Initialize"); }
    void LateDispose() override { _journal->push_back("early.LateDispose"); }

  private:
    std::shared_ptr<Journal> _journal;
};

struct LocalSignal
{
};
struct ExposedSignal
{
};
// Declared inside the module and exposed as well, to show which of the two decides when they meet.
struct DeclaredAndExposedSignal
{
};

// A module whose parts are chosen by the test. It keeps a pointer to its child container so that
// tests can look inside.
class TestModule final : public SubContainerInstaller<TestModule>
{
  public:
    // Designated initializers have to follow the order of these fields, so moving a field breaks
    // the calls that name it together with others.
    struct Options
    {
        std::function<void(Di::DiContainer&)> Bindings;
        std::vector<Di::TypeId> Exposed;
        std::vector<Di::TypeId> Signals;
        std::vector<Di::TypeId> Components;
        bool DeclareSignals = false;
        // Where to store the address of the child container, or null if the test does not need it.
        Di::DiContainer** Child = nullptr;
    };

    // The signals are declared while the installer is constructed, so they are known before the
    // installer does its work.
    explicit TestModule(Options options) : _options(std::move(options))
    {
        if (_options.DeclareSignals)
        {
            DeclareSignal<LocalSignal>();
            DeclareSignal<DeclaredAndExposedSignal>();
        }
    }

    std::vector<Di::TypeId> ExposeTypes() const override { return _options.Exposed; }
    std::vector<Di::TypeId> ExposeSignals() const override { return _options.Signals; }
    std::vector<Di::TypeId> InjectedComponents() const override { return _options.Components; }

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override
    {
        if (_options.Child != nullptr)
        {
            *_options.Child = &subContainer;
        }
        // Calling an empty std::function throws, so a module without bindings skips this step.
        if (_options.Bindings)
        {
            _options.Bindings(subContainer);
        }
    }

  private:
    Options _options;
};

void BindFacadeOverInternal(Di::DiContainer& sub)
{
    sub.Bind<IInternal>().To<Internal>().AsSingle();
    sub.Bind<IFacade>().To<Facade>().AsSingle();
}

TEST(SubContainerInstallerTests, ParentResolvesTheFacadeButNotTheInternals)
{
    Di::DiContainer root;
    TestModule::Install(root, TestModule::Options{.Bindings = BindFacadeOverInternal,
                                                  .Exposed = {Di::TypeId::Of<IFacade>()}});

    // The facade can be built although the parent does not know IInternal, because its dependency
    // is resolved in the module. The value 42 comes from Internal through the forwarding call.
    auto facade = root.Resolve<IFacade>();
    EXPECT_EQ(facade->Forwarded(), 42);
    // The module's single instance stays single when it is asked for through the parent.
    EXPECT_EQ(root.Resolve<IFacade>(), facade);
    EXPECT_EQ(root.TryResolve<IInternal>(), nullptr);
}

TEST(SubContainerInstallerTests, AnExposedTypeTheModuleDoesNotBindFailsWhenResolved)
{
    Di::DiContainer root;
    // Installing goes through without complaint. The gap between the exposed and the bound types
    // shows only when the parent resolves the type.
    TestModule::Install(root, TestModule::Options{.Exposed = {Di::TypeId::Of<IFacade>()}});

    EXPECT_THROW(root.Resolve<IFacade>(), Di::ResolveError);
}

TEST(SubContainerInstallerTests, ParentPassesReachModuleServicesInExecutionOrder)
{
    auto journal = std::make_shared<Journal>();
    Di::DiContainer root;
    // Set on the root, yet it applies to a service bound inside a module. The other recorders have
    // no order of their own and run after -5 on Initialize.
    root.SetExecutionOrder<EarlyRecorder>(-5);
    TestModule::Install(root,
                        TestModule::Options{.Bindings = [journal](Di::DiContainer& sub)
                                            {
                                                DiContainerExtensions::BindWithLifetime<LifetimeRecorder>(sub)
                                                    .WithArguments(journal, std::string("module"))
                                                    .AsSingle();
                                            }});
    // A module with nothing of a lifetime contract still routes them all: the passes find nothing.
    TestModule::Install(root, TestModule::Options{.Bindings = BindFacadeOverInternal});
    // Installed after the other modules, so its first place on Initialize can only come from its
    // order of -5.
    TestModule::Install(
        root, TestModule::Options{.Bindings = [journal](Di::DiContainer& sub) {
            DiContainerExtensions::BindWithLifetime<EarlyRecorder>(sub).WithArguments(journal).AsSingle();
        }});
    // Bound last, directly in the root. With equal orders the earlier registration runs first, so
    // the module's recorder comes before this one.
    DiContainerExtensions::BindWithLifetime<LifetimeRecorder>(root)
        .WithArguments(journal, std::string("root"))
        .AsSingle();

    // On Initialize the early recorder at -5 precedes module and root, which share one order and
    // keep their binding order. LateDispose turns the orders round but not the ties: module still
    // comes before root, and early ends the list.
    const struct
    {
        const char* Pass;
        std::function<void()> Run;
        Journal Expected;
    } passes[] = {
        {"Initialize",
         [&] { root.Initialize(); },
         {"early.Initialize", "module.Initialize", "root.Initialize"}},
        {"Tick", [&] { root.Tick(); }, {"module.Tick", "root.Tick"}},
        {"LateTick", [&] { root.LateTick(); }, {"module.LateTick", "root.LateTick"}},
        {"FixedTick", [&] { root.FixedTick(); }, {"module.FixedTick", "root.FixedTick"}},
        {"Dispose", [&] { root.Dispose(); }, {"module.Dispose", "root.Dispose"}},
        // Highest order first: the early one (-5) goes last.
        {"LateDispose",
         [&] { root.LateDispose(); },
         {"module.LateDispose", "root.LateDispose", "early.LateDispose"}},
    };
    for (const auto& pass : passes)
    {
        // Empties the journal in place. The recorders hold a pointer to this vector, so a new one
        // would not receive their entries.
        journal->clear();
        pass.Run();
        EXPECT_EQ(*journal, pass.Expected) << pass.Pass;
    }
}

// Receives the module's internals because the module names it in InjectedComponents.
class NamedComponent
{
  public:
    using InjectMethod = Di::Inject<IInternal, IFacade, ISignalBus>;
    // Called by the container with the types listed in InjectMethod, so the parameters have to
    // match that list in type and order.
    void Construct(std::shared_ptr<IInternal> internal, std::shared_ptr<IFacade> facade,
                   std::shared_ptr<ISignalBus> bus)
    {
        Internal = std::move(internal);
        Facade = std::move(facade);
        Bus = std::move(bus);
    }
    std::shared_ptr<IInternal> Internal;
    std::shared_ptr<IFacade> Facade;
    std::shared_ptr<ISignalBus> Bus;
};
// Asks for the same internal type but is not listed in the module's components, so its injection
// has to fail.
class OtherComponent
{
  public:
    using InjectMethod = Di::Inject<IInternal>;
    void Construct(std::shared_ptr<IInternal>) {}
};

TEST(SubContainerInstallerTests, InjectedComponentsReceiveInternalsAndNothingElseDoes)
{
    Di::DiContainer root;
    // NamedComponent also asks for a signal bus, which the parent has to be able to supply.
    Vantrel::Core::DI::SignalBusWrapperInstaller::Install(root);
    Di::DiContainer* child = nullptr;
    TestModule::Install(root, TestModule::Options{.Bindings = BindFacadeOverInternal,
                                                  .Exposed = {Di::TypeId::Of<IFacade>()},
                                                  .Components = {Di::TypeId::Of<NamedComponent>()},
                                                  .Child = &child});

    NamedComponent named;
    // The injection runs on the root. That the module names this class in its options is what lets
    // the root reach IInternal for it.
    root.Inject(named);
    EXPECT_EQ(named.Internal, child->Resolve<IInternal>());
    // Exposed and inherited contracts are not offered again under the condition: the component
    // gets the one facade of the parent and the parent's own signal bus, not the module's copy.
    EXPECT_EQ(named.Facade, root.Resolve<IFacade>());
    EXPECT_EQ(named.Bus, root.Resolve<ISignalBus>());
    // The module does have a bus of its own, so the line above really tells the two apart.
    EXPECT_NE(named.Bus, child->Resolve<ISignalBus>());

    OtherComponent other;
    EXPECT_THROW(root.Inject(other), Di::ResolveError);
    // The condition covers the named component alone: a plain request to the root still finds
    // nothing.
    EXPECT_EQ(root.TryResolve<IInternal>(), nullptr);
}

TEST(SubContainerInstallerTests, SignalsAreDeclaredWhereTheModuleSays)
{
    Di::DiContainer root;
    Di::DiContainer* child = nullptr;
    // The constructor declares LocalSignal and DeclaredAndExposedSignal in the module, and the
    // list exposes ExposedSignal and DeclaredAndExposedSignal. One signal is thus only local, one
    // only exposed and one both.
    TestModule::Install(root, TestModule::Options{.Signals = {Di::TypeId::Of<ExposedSignal>(),
                                                              Di::TypeId::Of<DeclaredAndExposedSignal>()},
                                                  .DeclareSignals = true,
                                                  .Child = &child});

    // Exposing wins over declaring: the signal that is both is declared in the parent and not a
    // second time in the child. The child would otherwise have its own declaration beside the
    // shared one.
    const struct
    {
        Di::TypeId Signal;
        bool InParent;
        bool InChild;
    } cases[] = {
        {Di::TypeId::Of<LocalSignal>(), false, true},
        {Di::TypeId::Of<ExposedSignal>(), true, false},
        {Di::TypeId::Of<DeclaredAndExposedSignal>(), true, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(root.GetSignalBus().IsDeclared(c.Signal), c.InParent) << c.Signal.Name();
        EXPECT_EQ(child->GetSignalBus().IsDeclared(c.Signal), c.InChild) << c.Signal.Name();
    }
}

TEST(SubContainerInstallerTests, ExposedSignalsReachAcrossModulesAndLocalOnesStayInside)
{
    Di::DiContainer root;
    Vantrel::Core::DI::SignalBusWrapperInstaller::Install(root);
    Di::DiContainer* sender = nullptr;
    Di::DiContainer* listener = nullptr;
    // This module exposes one signal to the parent and keeps LocalSignal to itself. The second
    // module declares nothing and finds the exposed signal through the parent they share.
    TestModule::Install(root, TestModule::Options{.Signals = {Di::TypeId::Of<ExposedSignal>()},
                                                  .DeclareSignals = true,
                                                  .Child = &sender});
    TestModule::Install(root, TestModule::Options{.Child = &listener});

    int received = 0;
    // Subscribes on the listener's own bus, while the signal is fired on the sender's. The count
    // of 1 shows that it crossed both borders and arrived once.
    auto subscription = listener->Resolve<ISignalBus>()->Subscribe<ExposedSignal>([&] { ++received; });
    sender->Resolve<ISignalBus>()->Fire<ExposedSignal>();
    EXPECT_EQ(received, 1);

    // Declared in the sender, so firing works even with no subscriber.
    sender->Resolve<ISignalBus>()->Fire<LocalSignal>();
    // Neither the sibling module nor the parent knows the local signal. Firing an undeclared
    // signal is an error and is not silently dropped.
    EXPECT_THROW(listener->Resolve<ISignalBus>()->Fire<LocalSignal>(), Di::SignalError);
    EXPECT_THROW(root.Resolve<ISignalBus>()->Fire<LocalSignal>(), Di::SignalError);
}
} // namespace
