/*
 * Checks how a Di::DiContainer matches bindings, builds objects, shares them by scope and works
 * with parent and child containers. A test fills its own containers through the Bind chain,
 * resolves, and then compares names, numbers or object identity. The services tell which binding
 * answered: a MemoryStorage made without arguments is called "memory", StorageAndTimer answers
 * "both" and 42, and FixedTimer answers 7. Failure tests mostly pass the call through
 * ResolveMessage and look for a fragment of the error text.
 */
#include "runtime/Di/DiContainer.h"
#include "support/Services.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace DiTests;
using ::testing::HasSubstr;

// Runs action and gives back the text of its ResolveError. Another kind of exception passes
// through and fails the test, and "no error" contains none of the fragments the tests look for, so
// a call that does not throw fails its check too.
std::string ResolveMessage(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Di::ResolveError& error)
    {
        return error.what();
    }
    return "no error";
}

TEST(DiContainerTests, ResolveErrorsNameTheContractAndWhetherNoneOrSeveralMatched)
{
    struct Case
    {
        const char* Name;
        std::function<void(Di::DiContainer&)> Arrange;
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {"nothing bound", [](Di::DiContainer&) {}, "no binding matches"},
        {"two bindings",
         [](Di::DiContainer& c)
         {
             // Both bindings are unconditional, so neither takes precedence; binding later does
             // not replace the earlier one.
             c.Bind<IStorage>().To<MemoryStorage>();
             c.Bind<IStorage>().To<StorageAndTimer>();
         },
         "more than one binding matches"},
        {"bound only for another receiver",
         [](Di::DiContainer& c) { c.Bind<IStorage>().To<MemoryStorage>().WhenInjectedInto<Facade>(); },
         "no binding matches"},
        {"child yields two objects",
         [](Di::DiContainer& c)
         {
             // Only one binding in the outer container matches, but it yields two objects. A
             // single Resolve has to refuse that just as it refuses two bindings.
             auto& child = c.CreateSubContainer();
             child.Bind<IStorage>().To<MemoryStorage>();
             child.Bind<IStorage>().To<StorageAndTimer>();
             c.Bind({Di::TypeId::Of<IStorage>()}).FromSubContainerResolveAll(child);
         },
         "more than one binding matches"},
        {"child yields nothing",
         [](Di::DiContainer& c)
         { c.Bind({Di::TypeId::Of<IStorage>()}).FromSubContainerResolveAll(c.CreateSubContainer()); },
         "no binding matches"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Di::DiContainer container;
        c.Arrange(container);
        // The lookup is made directly, without a receiving type, so the binding limited to Facade
        // does not match here.
        const std::string message = ResolveMessage([&] { container.Resolve<IStorage>(); });
        EXPECT_THAT(message, HasSubstr("DiTests.IStorage"));
        EXPECT_THAT(message, HasSubstr(c.Expected));
    }
}

TEST(DiContainerTests, MissingDependencyNamesTheReceivingType)
{
    Di::DiContainer container;
    // With the storage bound, the timer is the dependency on which building Facade fails.
    container.Bind<IStorage>().To<MemoryStorage>();
    container.Bind<Facade>().ToSelf();
    const std::string message = ResolveMessage([&] { container.Resolve<Facade>(); });
    EXPECT_THAT(message, HasSubstr("'DiTests.ITimer' for 'DiTests.Facade': no binding matches"));
}

TEST(DiContainerTests, TryResolveAnswersNullOnlyWhenNothingMatches)
{
    Di::DiContainer container;
    EXPECT_EQ(container.TryResolve<IStorage>(), nullptr);
    container.Bind<IStorage>().To<MemoryStorage>();
    EXPECT_NE(container.TryResolve<IStorage>(), nullptr);
    // The second binding makes the request ambiguous. That throws, so a null answer keeps the
    // single meaning that nothing matched.
    container.Bind<IStorage>().To<MemoryStorage>();
    EXPECT_THROW(container.TryResolve<IStorage>(), Di::ResolveError);
}

TEST(DiContainerTests, BindingWithoutSourceIsReported)
{
    Di::DiContainer container;
    // Registering a contract without To or a From call is accepted; the error appears only when
    // something resolves it.
    container.Bind<IStorage>();
    EXPECT_THAT(ResolveMessage([&] { container.Resolve<IStorage>(); }), HasSubstr("never given a source"));
}

TEST(DiContainerTests, ScopesDecideWhenObjectsAreShared)
{
    struct Case
    {
        const char* Name;
        // Applies the scope under test to a binder, so the same case can be used on both bindings
        // below.
        std::function<void(Di::TypeBinder<MemoryStorage>)> Scope;
        bool SameForOneBinding;
        bool SameAcrossBindings;
    };
    const std::vector<Case> cases = {
        {"transient", [](auto b) { b.AsTransient(); }, false, false},
        {"cached", [](auto b) { b.AsCached(); }, true, false},
        {"single", [](auto b) { b.AsSingle(); }, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Di::DiContainer container;
        // Two separate bindings share one concrete type. Cached keeps an object per binding, while
        // single shares one object between the bindings, and only this second contract can show
        // the difference.
        c.Scope(container.Bind<IStorage>().To<MemoryStorage>());
        c.Scope(container.Bind<MemoryStorage>().To<MemoryStorage>());
        const auto first = container.Resolve<IStorage>();
        EXPECT_EQ(first == container.Resolve<IStorage>(), c.SameForOneBinding);
        // The raw pointers are compared after the MemoryStorage pointer converts to its IStorage
        // base. In the cached case the check above gives true and this one false.
        EXPECT_EQ(first.get() == container.Resolve<MemoryStorage>().get(), c.SameAcrossBindings);
    }
}

TEST(DiContainerTests, OneObjectUnderSeveralContractsIsCastForEach)
{
    for (const bool single : {true, false})
    {
        Di::DiContainer container;
        // One binding serves three contracts, so both scopes must come to a single object here.
        auto binder = container.Bind<IStorage, ITimer, StorageAndTimer>().To<StorageAndTimer>();
        single ? binder.AsSingle() : binder.AsCached();

        const auto storage = container.Resolve<IStorage>();
        const auto timer = container.Resolve<ITimer>();
        const auto self = container.Resolve<StorageAndTimer>();
        // The two interfaces can sit at different addresses inside the object. A pointer handed
        // out without the right cast would reach the wrong virtual functions, which these calls
        // would expose.
        EXPECT_EQ(storage->Name(), "both");
        EXPECT_EQ(timer->Now(), 42);
        // Casting back to the full type makes pointers to different bases comparable.
        EXPECT_EQ(dynamic_cast<StorageAndTimer*>(storage.get()), self.get());
        EXPECT_EQ(dynamic_cast<StorageAndTimer*>(timer.get()), self.get());
    }
}

TEST(DiContainerTests, InstanceAndMethodBindingsCastPerContract)
{
    Di::DiContainer container;
    auto instance = std::make_shared<StorageAndTimer>();
    container.Bind<ITimer>().FromInstance(instance);
    // The factory returns the concrete pointer type, so the container has to convert the result to
    // IStorage itself.
    container.Bind<IStorage>().FromMethod([](const Di::InjectContext&)
                                          { return std::make_shared<StorageAndTimer>(); });

    // The cast moves the expected pointer to the ITimer part, which is the address the container
    // must hand out.
    EXPECT_EQ(container.Resolve<ITimer>().get(), static_cast<ITimer*>(instance.get()));
    EXPECT_EQ(container.Resolve<ITimer>()->Now(), 42);
    EXPECT_EQ(container.Resolve<IStorage>()->Name(), "both");
}

TEST(DiContainerTests, FactoryMethodReturningNothingIsAnError)
{
    Di::DiContainer container;
    // The returned pointer is empty but typed, so the mistake can be seen only when the factory
    // has run.
    container.Bind<IStorage>().FromMethod([](const Di::InjectContext&)
                                          { return std::shared_ptr<MemoryStorage>(); });
    EXPECT_THAT(ResolveMessage([&] { container.Resolve<IStorage>(); }), HasSubstr("returned no object"));
}

TEST(DiContainerTests, ChildResolvesUpwardsAndShadowsItsParent)
{
    Di::DiContainer root;
    root.Bind<ITimer>().To<FixedTimer>().AsSingle();
    root.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("root")).AsCached();
    auto& child = root.CreateSubContainer();
    child.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("child")).AsCached();
    child.Bind<Facade>().ToSelf();

    EXPECT_EQ(child.Parent(), &root);
    // The child has no timer binding, so the request goes up and yields the root's single object,
    // not a second one made for the child.
    EXPECT_EQ(child.Resolve<ITimer>(), root.Resolve<ITimer>());
    // A match in the child ends the search. The root's storage binding therefore causes no
    // ambiguity, although ResolveAll below does list both.
    EXPECT_EQ(child.Resolve<IStorage>()->Name(), "child");
    EXPECT_EQ(root.Resolve<IStorage>()->Name(), "root");
    // Facade is built in the child, so its storage comes from the child while its timer still
    // comes from the root.
    EXPECT_EQ(child.Resolve<Facade>()->Storage->Name(), "child");
    // The search goes upwards only: the root cannot see the child's Facade, but the child sees the
    // root's timer.
    EXPECT_FALSE(root.HasBinding<Facade>());
    EXPECT_TRUE(child.HasBinding<ITimer>());

    std::vector<std::string> all;
    for (const auto& storage : child.ResolveAll<IStorage>())
    {
        all.push_back(storage->Name());
    }
    EXPECT_EQ(all, (std::vector<std::string>{"child", "root"}));
    // The local form leaves out the parent, so the storage count is 1 where the full list has 2,
    // and the inherited timer is not counted.
    EXPECT_EQ(child.ResolveAllLocal<IStorage>().size(), 1u);
    EXPECT_EQ(child.ResolveAllLocal<ITimer>().size(), 0u);
}

TEST(DiContainerTests, ResolveAllKeepsBindingOrder)
{
    Di::DiContainer container;
    for (const char* name : {"a", "b", "c"})
    {
        // Three bindings of one contract would make Resolve ambiguous; ResolveAll takes them all
        // in the order they were bound.
        container.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>(name));
    }
    std::vector<std::string> names;
    for (const auto& storage : container.ResolveAll<IStorage>())
    {
        names.push_back(storage->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(DiContainerTests, ResolveAllWithAnErrorSinkSkipsOnlyTheFailingBinding)
{
    Di::DiContainer root;
    root.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("root"));
    auto& child = root.CreateSubContainer();
    child.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("a"));
    // The return type is written out because a body that only throws would otherwise be deduced as
    // returning void.
    child.Bind<IStorage>().FromMethod([](const Di::InjectContext&) -> std::shared_ptr<MemoryStorage>
                                      { throw std::runtime_error("disk gone"); });
    child.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("b"));

    std::vector<std::string> errors;
    std::vector<std::string> names;
    // The sink receives an exception_ptr, which has to be rethrown before its text can be read.
    const auto collect = [&errors](std::exception_ptr error)
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& e)
        {
            errors.push_back(e.what());
        }
    };
    for (const auto& storage : child.ResolveAll(Di::TypeId::Of<IStorage>(), collect))
    {
        // A contract passed as a run-time TypeId cannot give the result a static type, so the
        // caller casts back to the same contract it asked for.
        names.push_back(std::static_pointer_cast<IStorage>(storage)->Name());
    }
    // The failing binding sits between "a" and "b". Both survive, and the search still goes on to
    // the parent.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "root"}));
    EXPECT_EQ(errors, std::vector<std::string>{"disk gone"});
    // Without a sink the same failure ends the whole call, and the good objects are not returned.
    EXPECT_THROW(child.ResolveAll<IStorage>(), std::runtime_error);
}

TEST(DiContainerTests, ResolveBindingHandsOutThatBindingsObjectInItsScope)
{
    Di::DiContainer container;
    auto first =
        container.Bind<IStorage>().To<MemoryStorage>().WithArguments(std::string("first")).AsCached();
    container.Bind<IStorage>().To<StorageAndTimer>().AsCached();
    // No scope is named, and the two different objects expected below show that the default is
    // transient.
    auto transient = container.Bind<ITimer>().To<FixedTimer>();

    // The binding is addressed directly, so two storage bindings are no obstacle. The result
    // points to the concrete object rather than to the IStorage contract, hence the cast to
    // MemoryStorage.
    const auto object = std::static_pointer_cast<MemoryStorage>(container.ResolveBinding(first.Target()));
    EXPECT_EQ(object->Name(), "first");
    EXPECT_EQ(container.ResolveAll<IStorage>().front().get(), static_cast<IStorage*>(object.get()));
    EXPECT_NE(container.ResolveBinding(transient.Target()), container.ResolveBinding(transient.Target()));

    // A target is valid only in the container that registered it; another container must reject it
    // rather than search for a similar binding.
    Di::DiContainer other;
    EXPECT_THAT(ResolveMessage([&] { other.ResolveBinding(first.Target()); }),
                HasSubstr("binding of this container"));
}

// Takes its collaborators by reference and pointer, as a class does that also lives without a
// container.
class Borrowing
{
  public:
    using Dependencies = Di::Inject<IStorage&, const ITimer&, IStorage*>;
    // Keeps bare pointers, so the class itself does not hold its services alive. The parameters
    // follow the order and kinds listed in Dependencies.
    Borrowing(IStorage& storage, const ITimer& timer, IStorage* again)
        : Storage(&storage), Timer(&timer), Again(again)
    {
    }
    IStorage* Storage;
    const ITimer* Timer;
    IStorage* Again;
};

TEST(DiContainerTests, ReferenceAndPointerDependenciesAreTheBoundObjectsAndOutliveTheContainer)
{
    std::shared_ptr<Borrowing> made;
    // Weak pointers watch the services without extending their lives; a shared_ptr here would hide
    // an early release.
    std::weak_ptr<IStorage> storage;
    std::weak_ptr<ITimer> timer;
    {
        Di::DiContainer container;
        container.Bind<IStorage>().To<MemoryStorage>().AsSingle();
        container.Bind<ITimer>().To<FixedTimer>().AsSingle();
        container.Bind<Borrowing>().ToSelf().AsSingle();
        made = container.Resolve<Borrowing>();
        storage = container.Resolve<IStorage>();
        timer = container.Resolve<ITimer>();
        EXPECT_EQ(made->Storage, storage.lock().get());
        // The reference and the pointer ask for the same contract, so with a single binding both
        // must lead to one object.
        EXPECT_EQ(made->Again, made->Storage);
        EXPECT_EQ(made->Timer, timer.lock().get());
    }
    // What the object refers to lives as long as the object does.
    ASSERT_FALSE(storage.expired());
    EXPECT_EQ(made->Storage->Name(), "memory");
    EXPECT_EQ(made->Timer->Now(), 7);
    // With the container gone, the object was the last thing holding its services, so dropping it
    // must release both.
    made.reset();
    EXPECT_TRUE(storage.expired());
    EXPECT_TRUE(timer.expired());
}

TEST(DiContainerTests, CopiedBindingMakesOneObjectPerChildFromThatChildsBindings)
{
    Di::DiContainer root;
    root.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("root")).AsCached();
    root.Bind<ITimer>().To<FixedTimer>().AsSingle();
    // The copying has to be requested before the children are created, because a child receives
    // its copies at creation.
    root.Bind<OtherFacade>().ToSelf().AsSingle().CopyIntoAllSubContainers();
    auto& first = root.CreateSubContainer();
    auto& second = root.CreateSubContainer();
    // The copy in this child takes its storage from here, which proves that dependencies are
    // looked up from the child and not from the root where the binding was written.
    second.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("second")).AsCached();
    // Created from a child that itself holds a copy, so the binding must be passed on a second
    // level down.
    auto& grandChild = first.CreateSubContainer();

    const auto inRoot = root.Resolve<OtherFacade>();
    const auto inFirst = first.Resolve<OtherFacade>();
    const auto inSecond = second.Resolve<OtherFacade>();
    const auto inGrandChild = grandChild.Resolve<OtherFacade>();
    EXPECT_EQ(inFirst, first.Resolve<OtherFacade>());
    EXPECT_NE(inFirst, inRoot);
    EXPECT_NE(inFirst, inSecond);
    EXPECT_NE(inGrandChild, inFirst);
    EXPECT_EQ(inSecond->Storage->Name(), "second");
    // This child binds no storage, so its copy falls back to the root's.
    EXPECT_EQ(inFirst->Storage->Name(), "root");
    // The copy is the child's own contract; the timer is only reachable through the parent.
    const auto contracts = first.GetContracts();
    EXPECT_EQ(contracts, (std::vector<Di::TypeId>{Di::TypeId::Of<OtherFacade>()}));
}

TEST(DiContainerTests, BindingAddedAfterAChildWasCreatedIsNotCopiedIntoIt)
{
    Di::DiContainer root;
    auto& child = root.CreateSubContainer();
    root.Bind<ITimer>().To<FixedTimer>().AsSingle().CopyIntoAllSubContainers();
    EXPECT_TRUE(child.GetContracts().empty());
    // Nothing was copied, so the child reaches the parent's binding and shares its single object.
    // A copy would have made a separate one.
    EXPECT_EQ(child.Resolve<ITimer>(), root.Resolve<ITimer>());
}

TEST(DiContainerTests, ConditionalBindingServesOnlyItsReceivers)
{
    Di::DiContainer container;
    container.Bind<ITimer>().To<FixedTimer>();
    container.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("general"));
    // For Facade both storage bindings apply. The conditional one takes precedence, so the general
    // binding does not make the request ambiguous.
    container.Bind<IStorage>()
        .FromInstance(std::make_shared<MemoryStorage>("special"))
        .WhenInjectedInto<Facade>();
    container.Bind<Facade>().ToSelf();
    container.Bind<OtherFacade>().ToSelf();

    EXPECT_EQ(container.Resolve<Facade>()->Storage->Name(), "special");
    EXPECT_EQ(container.Resolve<OtherFacade>()->Storage->Name(), "general");
    // A direct request has no receiver, so the condition fails and only the general binding is
    // left.
    EXPECT_EQ(container.Resolve<IStorage>()->Name(), "general");
}

// What the factory saw on its latest call. All three fields are overwritten by each call, so
// ObjectType can go back to empty.
struct ContextRecord
{
    std::optional<Di::TypeId> ObjectType;
    Di::DiContainer* Container = nullptr;
    std::optional<Di::TypeId> Contract;
};

TEST(DiContainerTests, FactoryMethodLearnsTheReceivingTypeAndTheContainer)
{
    Di::DiContainer root;
    auto& child = root.CreateSubContainer();
    // Shared with the factory stored in the binding, so the test can read it after each resolve.
    auto record = std::make_shared<ContextRecord>();
    // Transient scope makes the factory run for each receiver. A cached object would keep the name
    // of whichever receiver came first.
    child.Bind<IStorage>()
        .FromMethod(
            [record](const Di::InjectContext& context)
            {
                record->ObjectType = context.ObjectType();
                record->Container = &context.Container();
                record->Contract = context.Contract();
                // The receiver's name becomes the storage's name, so it can be read from the built
                // object. A direct resolve has no receiver and gives "none".
                const std::string name =
                    context.ObjectType() ? std::string(context.ObjectType()->Name()) : "none";
                return std::make_shared<MemoryStorage>(name);
            })
        .AsTransient();
    child.Bind<OtherFacade>().ToSelf();
    child.Bind<ITimer>().To<FixedTimer>();
    child.Bind<Facade>().ToSelf();

    EXPECT_EQ(child.Resolve<OtherFacade>()->Storage->Name(), "OtherFacade");
    ASSERT_TRUE(record->ObjectType.has_value());
    // FullName includes the namespace, while Name, used for the storage above, is only
    // "OtherFacade".
    EXPECT_EQ(record->ObjectType->FullName(), "DiTests.OtherFacade");
    EXPECT_EQ(record->Container, &child);
    EXPECT_EQ(record->Contract, Di::TypeId::Of<IStorage>());

    EXPECT_EQ(child.Resolve<Facade>()->Storage->Name(), "Facade");
    EXPECT_EQ(child.Resolve<IStorage>()->Name(), "none");
    EXPECT_FALSE(record->ObjectType.has_value());
}

TEST(DiContainerTests, ParentRoutesEveryObjectOfAContractFromAChild)
{
    Di::DiContainer root;
    auto& module = root.CreateSubContainer();
    auto& emptyModule = root.CreateSubContainer();
    module.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("m1")).AsCached();
    module.Bind<IStorage, ITimer>().To<StorageAndTimer>().AsSingle();
    root.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("root"));
    // The routes are added after the root's own storage, and the order of binding decides the
    // order of the combined list.
    for (auto* child : {&module, &emptyModule})
    {
        root.Bind({Di::TypeId::Of<IStorage>()}).FromSubContainerResolveAll(*child).AsCached();
    }
    root.Bind({Di::TypeId::Of<ITimer>()}).FromSubContainerResolveAll(module).AsCached();

    std::vector<std::string> names;
    for (const auto& storage : root.ResolveAll<IStorage>())
    {
        names.push_back(storage->Name());
    }
    // The root's own object comes first, then the two from the first module in their order; the
    // empty module adds nothing and causes no error.
    EXPECT_EQ(names, (std::vector<std::string>{"root", "m1", "both"}));
    // The routed objects are the child's own, correctly cast.
    EXPECT_EQ(root.Resolve<ITimer>(), module.Resolve<ITimer>());
    EXPECT_EQ(root.Resolve<ITimer>()->Now(), 42);
    // Routing upwards leaves the module unchanged: it still has its own two bindings and has not
    // picked up the root's storage.
    EXPECT_EQ(module.ResolveAllLocal<IStorage>().size(), 2u);
    EXPECT_TRUE(emptyModule.ResolveAllLocal<IStorage>().empty());
}

TEST(DiContainerTests, ChildContractsRoutedOnlyForNamedReceivers)
{
    Di::DiContainer root;
    auto& module = root.CreateSubContainer();
    // Taken before the module binds anything, so the loop can tell the contracts the module adds
    // from those it had at creation.
    const auto inherited = module.GetContracts();
    module.Bind<IStorage>().FromInstance(std::make_shared<MemoryStorage>("internal")).AsCached();
    for (Di::TypeId contract : module.GetContracts())
    {
        if (std::find(inherited.begin(), inherited.end(), contract) == inherited.end())
        {
            // The condition sits on the route, not in the module, so the module can still resolve
            // its own storage freely.
            root.Bind({contract}).FromSubContainerResolve(module).AsCached().WhenInjectedInto<OtherFacade>();
        }
    }
    root.Bind<OtherFacade>().ToSelf();
    root.Bind<ITimer>().To<FixedTimer>();
    root.Bind<Facade>().ToSelf();

    EXPECT_EQ(root.Resolve<OtherFacade>()->Storage, module.Resolve<IStorage>());
    // The timer is bound, so what Facade lacks is the storage, whose route is reserved for
    // OtherFacade.
    EXPECT_THROW(root.Resolve<Facade>(), Di::ResolveError);
    EXPECT_EQ(root.TryResolve<IStorage>(), nullptr);
}

// Dependencies covers only the first constructor parameter. The greeting and the number must be
// supplied as extra arguments by whoever creates the object.
class Greeter
{
  public:
    using Dependencies = Di::Inject<IStorage>;
    Greeter(std::shared_ptr<IStorage> storage, const std::string& greeting, int times)
        : Storage(std::move(storage)), Greeting(greeting), Times(times)
    {
    }

    std::shared_ptr<IStorage> Storage;
    std::string Greeting;
    int Times;
};

TEST(DiContainerTests, ExtraArgumentsFillParametersByType)
{
    Di::DiContainer container;
    container.Bind<IStorage>().To<MemoryStorage>().AsSingle();

    const auto inOrder = container.Instantiate<Greeter>(std::string("hi"), 2);
    // The arguments are given in the opposite order to the parameters and still land correctly,
    // because they are matched by type.
    const auto reversed = container.Instantiate<Greeter>(3, std::string("yo"));
    EXPECT_EQ(inOrder->Greeting, "hi");
    EXPECT_EQ(inOrder->Times, 2);
    EXPECT_EQ(reversed->Greeting, "yo");
    EXPECT_EQ(reversed->Times, 3);
    EXPECT_EQ(inOrder->Storage, container.Resolve<IStorage>());

    // The arguments are stored with the binding and are not used up: the two resolves below make
    // separate objects, and both receive them.
    container.Bind<Greeter>().To<Greeter>().WithArguments(5, std::string("bound"));
    EXPECT_EQ(container.Resolve<Greeter>()->Greeting, "bound");
    EXPECT_EQ(container.Resolve<Greeter>()->Times, 5);
}

TEST(DiContainerTests, MissingOrUnusedExtraArgumentsAreErrors)
{
    Di::DiContainer container;
    container.Bind<IStorage>().To<MemoryStorage>();
    // The int is missing, so no constructor can be completed. The message shows the unnamed
    // namespace as {anonymous}.
    EXPECT_THAT(ResolveMessage([&] { container.Instantiate<Greeter>(std::string("hi")); }),
                HasSubstr("No constructor of '{anonymous}.Greeter'"));
    // A double is not converted to fill an int parameter, so 1.5 leaves the int missing although
    // two arguments were given.
    EXPECT_THAT(ResolveMessage([&] { container.Instantiate<Greeter>(std::string("hi"), 1.5); }),
                HasSubstr("takes an argument of type 'int' that was not given"));
    // The string fills the constructor and the 3 is left over. A surplus argument is an error
    // rather than being dropped silently.
    EXPECT_THAT(ResolveMessage([&] { container.Instantiate<MemoryStorage>(std::string("a"), 3); }),
                HasSubstr("The argument of type 'int' was given"));
    EXPECT_EQ(container.Instantiate<MemoryStorage>(std::string("named"))->Name(), "named");
}

// Receives its dependencies through Construct after it exists, so it needs no constructor for
// them. Calls shows whether injection happened exactly once.
class Component
{
  public:
    using InjectMethod = Di::Inject<IStorage, Di::All<ITimer>>;
    void Construct(std::shared_ptr<IStorage> storage, std::vector<std::shared_ptr<ITimer>> timers)
    {
        Storage = std::move(storage);
        Timers = std::move(timers);
        ++Calls;
    }

    std::shared_ptr<IStorage> Storage;
    std::vector<std::shared_ptr<ITimer>> Timers;
    int Calls = 0;
};

TEST(DiContainerTests, InjectFillsAnObjectTheContainerDidNotMake)
{
    Di::DiContainer root;
    root.Bind<ITimer>().To<FixedTimer>().AsSingle();
    auto& child = root.CreateSubContainer();
    child.Bind<ITimer>().To<StorageAndTimer>().AsSingle();
    child.Bind<IStorage>().To<MemoryStorage>().AsSingle().WhenInjectedInto<Component>();

    // Lives on the stack and stays owned by the test; the container only calls its inject method.
    Component component;
    child.Inject(component);
    EXPECT_EQ(component.Calls, 1);
    ASSERT_NE(component.Storage, nullptr);
    EXPECT_EQ(component.Storage->Name(), "memory");
    EXPECT_EQ(child.TryResolve<IStorage>(), nullptr); // served only to Component
    // Asking for all timers collects the child's and the parent's, nearest first: 42 from the
    // child, then 7 from the root. A plain timer request would stop at the child.
    ASSERT_EQ(component.Timers.size(), 2u);
    EXPECT_EQ(component.Timers[0]->Now(), 42);
    EXPECT_EQ(component.Timers[1]->Now(), 7);

    // An object the container makes itself is injected as part of its creation, once, without a
    // separate Inject call.
    const auto made = child.Instantiate<Component>();
    EXPECT_EQ(made->Calls, 1);
    EXPECT_EQ(made->Storage, component.Storage);
}

TEST(DiContainerTests, OnInstantiatedRunsOncePerMadeObject)
{
    Di::DiContainer container;
    std::vector<std::string> log;
    // Two callbacks on one binding both run, in the order they were added. One takes the object by
    // reference and the other by shared pointer.
    container.Bind<IStorage>()
        .To<MemoryStorage>()
        .AsCached()
        .OnInstantiated([&](Di::InjectContext&, MemoryStorage& made) { log.push_back(made.Name()); })
        .OnInstantiated([&](Di::InjectContext& context, const std::shared_ptr<MemoryStorage>&)
                        { log.push_back(std::string(context.Contract().Name())); });
    container.Bind<ITimer>().To<FixedTimer>().AsTransient().OnInstantiated(
        [&](Di::InjectContext&, FixedTimer&) { log.push_back("timer"); });

    container.Resolve<IStorage>();
    container.Resolve<IStorage>();
    container.Resolve<ITimer>();
    container.Resolve<ITimer>();
    // The cached storage is made once and logs its two lines once, although it is resolved twice.
    // The transient timer is made twice and logs twice.
    EXPECT_EQ(log, (std::vector<std::string>{"memory", "IStorage", "timer", "timer"}));
}

// Egg names Chicken in its dependency list before that class is defined, so the name must be
// declared first.
class Chicken;
class Egg
{
  public:
    using Dependencies = Di::Inject<Chicken>;
    explicit Egg(std::shared_ptr<Chicken>) {}
};
class Chicken
{
  public:
    using Dependencies = Di::Inject<Egg>;
    explicit Chicken(std::shared_ptr<Egg>) {}
};

TEST(DiContainerTests, DependencyCycleIsReportedNotRecursed)
{
    Di::DiContainer container;
    container.Bind<Egg>().ToSelf().AsSingle();
    // Resolving Egg needs a Chicken, which needs an Egg while the first is still unfinished. The
    // single scope has no object to offer yet, so without detection this would recurse until the
    // stack ran out.
    container.Bind<Chicken>().ToSelf().AsTransient();
    EXPECT_THAT(ResolveMessage([&] { container.Resolve<Egg>(); }), HasSubstr("circular dependency"));
}

TEST(DiContainerTests, NonLazyBindingsAreMadeAtInitializeAlsoInChildren)
{
    Di::DiContainer root;
    auto& child = root.CreateSubContainer();
    int made = 0;
    auto count = [&](Di::InjectContext&, MemoryStorage&) { ++made; };
    // The callback counts objects as they are made, so creation can be observed without resolving
    // anything.
    root.Bind<IStorage>().To<MemoryStorage>().AsSingle().NonLazy().OnInstantiated(count);
    child.Bind<MemoryStorage>().To<MemoryStorage>().AsCached().NonLazy().OnInstantiated(count);
    child.Bind<ITimer>().To<FixedTimer>().AsCached();

    EXPECT_EQ(made, 0);
    // Called on the root alone, yet the count reaches 2: one object from the root and one from the
    // child.
    root.Initialize();
    EXPECT_EQ(made, 2);
    root.Resolve<IStorage>();
    child.Resolve<MemoryStorage>();
    // Both objects were kept by their scopes, so the later resolves reuse them and the count stays
    // at 2.
    EXPECT_EQ(made, 2);
}
} // namespace
