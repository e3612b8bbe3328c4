/*
 * Checks how a container drives the objects bound in it through Initialize, Tick, LateTick,
 * FixedTick, Dispose and LateDispose. Recorders append to a log shared with the test, so the order
 * of entries is the order of calls, and the expectations compare either the whole log or the part
 * one pass left. Execution orders are set on concrete types, which is why numbered variants of one
 * recorder are bound. Further cases cover objects reached through several bindings or through a
 * child container, objects that throw, and passes run after Dispose or without Initialize.
 */
#include "runtime/Di/DiContainer.h"
#include "runtime/Di/IFixedTickable.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/ILateTickable.h"
#include "runtime/Di/ITickable.h"
#include "runtime/Lifetime/IDisposable.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// Implements every lifetime contract and writes "<name>.<pass>" to a shared log.
class Recorder : public Di::IInitializable,
                 public Di::ITickable,
                 public Di::ILateTickable,
                 public Di::IFixedTickable,
                 public Lifetime::IDisposable,
                 public Di::ILateDisposable
{
  public:
    Recorder(std::shared_ptr<Log> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}

    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late-tick"); }
    void FixedTick() override { Write("fixed-tick"); }
    void Dispose() override { Write("dispose"); }
    void LateDispose() override { Write("late-dispose"); }

  private:
    // Only splits an entry at its first dot, so a recorder's name must not contain one.
    void Write(const char* pass) { _log->push_back(_name + "." + pass); }

    // Shared ownership keeps the log valid for as long as a recorder exists, whichever of test and
    // container goes first.
    std::shared_ptr<Log> _log;
    std::string _name;
};

// Distinct concrete types, so each gets its own execution order.
template <int N> class Ordered final : public Recorder
{
  public:
    using Recorder::Recorder;
};

// One binding covers all six contracts, so a recorder takes part in every pass. T must be
// constructible from the log and the name, in that order.
template <typename T>
void BindWithLifetime(Di::DiContainer& container, const std::shared_ptr<Log>& log, const std::string& name)
{
    container
        .Bind<Di::IInitializable, Di::ITickable, Di::ILateTickable, Di::IFixedTickable, Lifetime::IDisposable,
              Di::ILateDisposable>()
        .To<T>()
        .WithArguments(log, name)
        .AsSingle();
}

// Returns the names that went through one pass, in log order: for the pass "init", "bus.init"
// gives "bus" and "bus.tick" is left out.
Log Only(const Log& log, const std::string& pass)
{
    Log names;
    for (const auto& entry : log)
    {
        const auto dot = entry.find('.');
        // For an entry without a dot, npos + 1 wraps to 0 and the whole entry is compared with the
        // pass.
        if (entry.substr(dot + 1) == pass)
        {
            names.push_back(entry.substr(0, dot));
        }
    }
    return names;
}

TEST(LifetimeTests, PassesRunInExecutionOrder)
{
    auto log = std::make_shared<Log>();
    Di::DiContainer root;
    // Bound out of order on purpose; objects without an order keep 0 and their binding order.
    BindWithLifetime<Ordered<0>>(root, log, "zero-a");
    BindWithLifetime<Ordered<1>>(root, log, "bus");
    BindWithLifetime<Ordered<2>>(root, log, "m998");
    BindWithLifetime<Ordered<3>>(root, log, "m999");
    BindWithLifetime<Ordered<4>>(root, log, "m1001");
    BindWithLifetime<Ordered<5>>(root, log, "zero-b");
    BindWithLifetime<Ordered<6>>(root, log, "m1000");
    // These orders belong to the Initialize pass alone, so the same types stay at 0 elsewhere:
    // m1001 is first in init but fifth in tick, where it was bound.
    root.SetExecutionOrder<Ordered<4>>(Di::LifetimePass::Initialize, -1001);
    root.SetExecutionOrder<Ordered<6>>(Di::LifetimePass::Initialize, -1000);
    root.SetExecutionOrder<Ordered<3>>(Di::LifetimePass::Initialize, -999);
    root.SetExecutionOrder<Ordered<2>>(Di::LifetimePass::Initialize, -998);
    root.SetExecutionOrder<Ordered<1>>(Di::LifetimePass::LateDispose, -999);

    root.Initialize();
    root.Tick();
    root.LateTick();
    root.FixedTick();
    root.Dispose();
    root.LateDispose();

    const Log bindingOrder = {"zero-a", "bus", "m998", "m999", "m1001", "zero-b", "m1000"};
    // Lowest order first, from -1001 up to -998, then the three objects left at 0 in the order
    // they were bound.
    EXPECT_EQ(Only(*log, "init"), (Log{"m1001", "m1000", "m999", "m998", "zero-a", "bus", "zero-b"}));
    EXPECT_EQ(Only(*log, "tick"), bindingOrder);
    EXPECT_EQ(Only(*log, "late-tick"), bindingOrder);
    EXPECT_EQ(Only(*log, "fixed-tick"), bindingOrder);
    EXPECT_EQ(Only(*log, "dispose"), bindingOrder);
    // Disposal goes from the highest order down, so bus with -999 comes last. The six objects at 0
    // still keep their binding order; ties are not reversed.
    EXPECT_EQ(Only(*log, "late-dispose"), (Log{"zero-a", "m998", "m999", "m1001", "zero-b", "m1000", "bus"}));
    // Passes follow each other: nothing ticks before every object is initialized.
    EXPECT_EQ(log->at(6), "zero-b.init");
    // Seven objects fill entries 0 to 6 with their init, so entry 7 has to be the first tick.
    EXPECT_EQ(log->at(7), "zero-a.tick");
}

TEST(LifetimeTests, OrderForEveryPassAppliesUnlessAPassHasItsOwn)
{
    auto log = std::make_shared<Log>();
    Di::DiContainer root;
    BindWithLifetime<Ordered<0>>(root, log, "low");
    BindWithLifetime<Ordered<1>>(root, log, "high");
    BindWithLifetime<Ordered<2>>(root, log, "zero");
    root.SetExecutionOrder<Ordered<0>>(-10);
    root.SetExecutionOrder<Ordered<1>>(10);
    // Replaces the general 10 for Tick only; Initialize and Dispose of the same type still use 10.
    root.SetExecutionOrder<Ordered<1>>(Di::LifetimePass::Tick, -20);
    auto& child = root.CreateSubContainer(); // inherits the orders
    // High is bound before low here, so "child-low" leading in init can only come from the orders
    // set on the root.
    BindWithLifetime<Ordered<1>>(child, log, "child-high");
    BindWithLifetime<Ordered<0>>(child, log, "child-low");

    // Each container is driven by its own calls. The root finishes its three passes first, so in
    // each filtered list its names come before the child's.
    for (auto* container : {&root, &child})
    {
        container->Initialize();
        container->Tick();
        container->Dispose();
    }
    EXPECT_EQ(Only(*log, "init"), (Log{"low", "zero", "high", "child-low", "child-high"}));
    // Tick runs by -20, -10, 0: the order given for the pass beats the general one, in the child
    // as well.
    EXPECT_EQ(Only(*log, "tick"), (Log{"high", "low", "zero", "child-high", "child-low"}));
    // Dispose has no order of its own, so the general ones apply, highest first: 10, 0, -10.
    EXPECT_EQ(Only(*log, "dispose"), (Log{"high", "zero", "low", "child-high", "child-low"}));
}

// One object is reachable through two bindings for each of two contracts. A pass has to recognise
// it by the object itself, or it would run twice.
TEST(LifetimeTests, ObjectUnderSeveralBindingsRunsOncePerPass)
{
    auto log = std::make_shared<Log>();
    Di::DiContainer root;
    auto shared = std::make_shared<Recorder>(log, "shared");
    root.Bind<Di::IInitializable, Di::ITickable>().FromInstance(shared);
    root.Bind<Di::IInitializable>().FromInstance(shared);
    // The method returns the same object on each call, so nothing about this binding shows that it
    // is a duplicate.
    root.Bind<Di::ITickable>()
        .FromMethod([shared](const Di::InjectContext&) { return shared; })
        .AsTransient();

    root.Initialize();
    root.Initialize();
    root.Tick();
    root.Tick();
    // Two Initialize calls leave one init, because an object is initialized once; two Tick calls
    // leave two ticks, one for each call.
    EXPECT_EQ(*log, (Log{"shared.init", "shared.tick", "shared.tick"}));
}

// Only the root is driven here. The child's object is reached because the root binds the contracts
// to whatever the child resolves for them.
TEST(LifetimeTests, ModuleObjectsTakePartThroughTheRoutedContracts)
{
    auto log = std::make_shared<Log>();
    Di::DiContainer root;
    auto& module = root.CreateSubContainer();
    auto& silent = root.CreateSubContainer(); // binds no tickable: the pass finds nothing in it
    BindWithLifetime<Ordered<0>>(module, log, "module");
    BindWithLifetime<Ordered<1>>(root, log, "root");
    // The order is set on the root for a type bound in the child. The root's own object is bound
    // before the routed contracts, so "module" coming first shows that the order counts across
    // containers.
    root.SetExecutionOrder<Ordered<0>>(-5);
    for (auto* child : {&module, &silent})
    {
        // Only these two contracts are routed, so the child's object joins the root's Initialize
        // and Tick.
        for (Di::TypeId contract : {Di::TypeId::Of<Di::IInitializable>(), Di::TypeId::Of<Di::ITickable>()})
        {
            root.Bind({contract}).FromSubContainerResolveAll(*child).AsCached();
        }
    }

    root.Initialize();
    root.Tick();
    EXPECT_EQ(*log, (Log{"module.init", "root.init", "module.tick", "root.tick"}));
}

class Failing final : public Lifetime::IDisposable, public Di::IInitializable
{
  public:
    Failing(std::shared_ptr<Log> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}
    void Initialize() override { throw std::runtime_error(_name + " failed to initialize"); }
    void Dispose() override
    {
        // Logged before the throw, so the log shows that the object was reached although its
        // Dispose failed.
        _log->push_back(_name);
        throw std::runtime_error(_name + " failed to dispose");
    }

  private:
    std::shared_ptr<Log> _log;
    std::string _name;
};

// A well-behaved object sits between two that throw. It must still get its turn, and the caller
// must see the error of the first.
TEST(LifetimeTests, FailingObjectDoesNotStopThePassAndTheFirstErrorIsRethrown)
{
    auto log = std::make_shared<Log>();
    Di::DiContainer root;
    root.Bind<Lifetime::IDisposable, Di::IInitializable>().To<Failing>().WithArguments(log,
                                                                                       std::string("first"));
    BindWithLifetime<Ordered<0>>(root, log, "middle");
    root.Bind<Lifetime::IDisposable, Di::IInitializable>().To<Failing>().WithArguments(log,
                                                                                       std::string("last"));

    try
    {
        root.Initialize();
        FAIL() << "Initialize swallowed the error";
    }
    catch (const std::runtime_error& error)
    {
        // The object named "last" throws too, so this text shows that the earliest error is kept
        // and not replaced by a later one.
        EXPECT_STREQ(error.what(), "first failed to initialize");
    }
    try
    {
        root.Dispose();
        FAIL() << "Dispose swallowed the error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "first failed to dispose");
    }
    // Failing objects leave no entry for Initialize. Their names appear later because a failed
    // Initialize does not exempt an object from Dispose.
    EXPECT_EQ(*log, (Log{"middle.init", "first", "middle.dispose", "last"}));
    root.Dispose(); // once only
    // The second Dispose reaches no object: it adds no entry and throws nothing.
    EXPECT_EQ(log->size(), 4u);
}

TEST(LifetimeTests, NothingTicksAfterDisposeAndNothingIsMadeToBeDisposed)
{
    auto log = std::make_shared<Log>();
    {
        // Bound but never resolved or initialized. Had disposal created the recorder, it would
        // have written an entry; the scope closes before the check, so the container's destructor
        // is covered too.
        Di::DiContainer never;
        BindWithLifetime<Recorder>(never, log, "never");
        never.Dispose();
        never.LateDispose();
    }
    EXPECT_TRUE(log->empty());

    Di::DiContainer root;
    BindWithLifetime<Recorder>(root, log, "r");
    root.Initialize();
    root.Dispose();
    root.Tick();
    root.LateTick();
    root.FixedTick();
    root.LateDispose();
    // The three tick passes after Dispose leave no trace, while LateDispose still runs.
    EXPECT_EQ(*log, (Log{"r.init", "r.dispose", "r.late-dispose"}));
}
} // namespace
