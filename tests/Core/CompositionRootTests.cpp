/*
 * Checks how the application's containers fit together: what installation publishes and sets up,
 * what a module's container can make that the root's cannot, and the order in which services start
 * and end. The tests work on one root container with real engine objects, and some install a small
 * module that hands its child container back, so that both sides can be asked for the same thing.
 * The last tests install the whole framework and look at its bindings and its table of execution
 * orders. The published root is shared static state, so it is reset after each test.
 */
#include "Core/ApplicationInstaller.h"
#include "Core/CoreInstaller.h"
#include "Core/DI/DiContainerExtensions.h"
#include "Core/DI/ILifeTimeTypesProvider.h"
#include "Core/DI/ISignalBus.h"
#include "Core/DI/ITypeFactory.h"
#include "Core/DI/SignalBusWrapper.h"
#include "Core/DI/SignalBusWrapperInstaller.h"
#include "Core/DI/SubContainerInstaller.h"
#include "Core/DevSwitch.h"
#include "Core/DynamicInstaller.h"
#include "Core/Logger/IULogger.h"
#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULoggerInitializer.h"
#include "Core/Model/IModelRegistry.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/ICommandFactory.h"
#include "Modules/Reporting/Interactor/InitializeInteractor.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/Timer/ITimerModule.h"
#include "Modules/ViewModule/IControllerRegistry.h"
#include "Modules/ViewModule/IViewModule.h"
#include "Modules/ViewModule/ViewModel.h"
#include "engine/Core/Loop.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Input/InputState.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Scene/Scene.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/LifetimePass.h"
#include "runtime/Di/ResolveError.h"
#include "runtime/Tween/TweenManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vantrel::Core::ApplicationInstaller;
using Vantrel::Core::IAppPauseListener;
using Vantrel::Core::DI::DiContainerExtensions;
using Vantrel::Core::DI::ILifeTimeTypesProvider;
using Vantrel::Core::DI::ISignalBus;
using Vantrel::Core::DI::ITypeFactory;
using Vantrel::Core::DI::SignalBusWrapperInstaller;
using Vantrel::Core::DI::SubContainerInstaller;

class CompositionRootTests : public ::testing::Test
{
  protected:
    // Fills only the first three services. The log and the card atlas keep their defaults, so
    // tests that use this helper start without a card atlas.
    void InstallApplication()
    {
        ApplicationInstaller::Install(_root, ApplicationInstaller::EngineServices{_loop, _tweens, _input});
    }
    // Runs before the fixture's members are destroyed, so the static root pointer does not outlive
    // _root.
    void TearDown() override { ApplicationInstaller::ResetRootContainer(); }

    Engine::Scene::Scene _scene;
    // Built from _scene, which therefore has to be declared above it.
    Engine::Core::Loop _loop{_scene};
    Tween::TweenManager _tweens;
    Engine::Input::InputState _input;
    Di::DiContainer _root;
};

TEST_F(CompositionRootTests, ApplicationInstallerPublishesTheRootAndSetsTheEngineUp)
{
    InstallApplication();

    // Compares addresses: the caller's own container is published, not a copy.
    EXPECT_EQ(ApplicationInstaller::RootContainer(), &_root);
    EXPECT_EQ(_loop.TargetFrameRate(), 60);
    EXPECT_EQ(_tweens.TweenCapacity(), 300u);
    EXPECT_EQ(_tweens.SequenceCapacity(), 300u);
    EXPECT_FALSE(_input.MultiTouchEnabled());
}

TEST_F(CompositionRootTests, TheCardSkinIsMadeAtInstallationAndAnAtlasWithoutBackgroundsStopsTheStart)
{
    Engine::Diagnostics::EngineLog log;
    // The smallest atlas this test needs: one background, BG_U, and the card back that is looked
    // up below. NoTexture is enough because nothing is drawn.
    const auto good = Engine::Rendering::SpriteAtlas::Parse(
        R"({"sprites": [{"name": "BG_U", "rect": {"x": 0, "y": 0, "w": 10, "h": 10}, "pixelsPerUnit": 100},
                        {"name": "Card_Back", "rect": {"x": 0, "y": 0, "w": 10, "h": 10}, "pixelsPerUnit": 100}]})",
        Engine::Rendering::NoTexture, 10, 10);
    ApplicationInstaller::Install(
        _root, ApplicationInstaller::EngineServices{
                   .Loop = _loop, .Tweens = _tweens, .Input = _input, .Log = &log, .CardAtlas = &good});
    const auto skin = _root.Resolve<Vantrel::Game::Cards::Skin::ICardSkin>();
    EXPECT_EQ(skin->GetBackSkin()->Name, "Card_Back");
    // The container hands out the caller's tween manager instead of making a second one, so tweens
    // started through it run on the manager that the installer configured.
    EXPECT_EQ(_root.Resolve<Tween::TweenManager>().get(), &_tweens);

    // Holds one sprite but no background, so the failure comes from what is missing and not from
    // an empty atlas.
    const auto bare = Engine::Rendering::SpriteAtlas::Parse(
        R"({"sprites": [{"name": "TL_U", "rect": {"x": 0, "y": 0, "w": 10, "h": 10}, "pixelsPerUnit": 100}]})",
        Engine::Rendering::NoTexture, 10, 10);
    Di::DiContainer other;
    // Nothing is resolved here. The error has to come out of Install itself, which shows that the
    // skin is made during installation and not at its first use.
    EXPECT_THROW(ApplicationInstaller::Install(
                     other,
                     ApplicationInstaller::EngineServices{
                         .Loop = _loop, .Tweens = _tweens, .Input = _input, .Log = &log, .CardAtlas = &bare}),
                 Vantrel::Game::Cards::Skin::InvalidCardAtlasError);
}

class IModuleSecret
{
  public:
    virtual ~IModuleSecret() = default;
};
class ModuleSecret final : public IModuleSecret
{
};
// Made by a type factory: needs a service that only its module binds.
struct NeedsSecret
{
    using Dependencies = Di::Inject<IModuleSecret>;
    // The container supplies the secret named in Dependencies, and the label comes from the
    // arguments given to Create. Injected parameters stand first, the extra ones after them.
    NeedsSecret(std::shared_ptr<IModuleSecret> secret, int label) : Secret(std::move(secret)), Label(label) {}
    std::shared_ptr<IModuleSecret> Secret;
    int Label;
};

class SecretModule final : public SubContainerInstaller<SecretModule>
{
  public:
    // Takes the address of the test's pointer, which has to stay valid until InstallBindings has
    // written to it.
    explicit SecretModule(Di::DiContainer** child) : _child(child) {}
    // Exposes nothing, so the secret can be resolved in the child container but not in the root.
    std::vector<Di::TypeId> ExposeTypes() const override { return {}; }

  protected:
    void InstallBindings(Di::DiContainer& sub) override
    {
        *_child = &sub;
        sub.Bind<IModuleSecret>().To<ModuleSecret>().AsSingle();
    }

  private:
    Di::DiContainer** _child;
};

TEST_F(CompositionRootTests, AModulesTypeFactorySeesTheModuleAndTheRootsDoesNot)
{
    InstallApplication();
    Di::DiContainer* child = nullptr;
    SecretModule::Install(_root, &child);

    // The factory is resolved from the child and so builds from the child's bindings: the secret
    // comes from the module, and 7 goes to the label.
    auto made = child->Resolve<ITypeFactory>()->Create<NeedsSecret>(7);
    EXPECT_EQ(made->Secret, child->Resolve<IModuleSecret>());
    EXPECT_EQ(made->Label, 7);
    // The same call through the root's factory fails, because IModuleSecret is neither bound there
    // nor exposed by the module.
    EXPECT_THROW(_root.Resolve<ITypeFactory>()->Create<NeedsSecret>(7), Di::ResolveError);
}

TEST_F(CompositionRootTests, TheCommandFactoryMakesANewObjectEachTimeFromTheContainerItIsAskedIn)
{
    InstallApplication();
    Di::DiContainer* child = nullptr;
    SecretModule::Install(_root, &child);

    auto factory = child->Resolve<Vantrel::Game::ICommandFactory>();
    // Different labels tell the two objects apart: each call passes on its own argument, and no
    // earlier object is handed out again.
    auto first = factory->Create<NeedsSecret>(1);
    auto second = factory->Create<NeedsSecret>(2);
    EXPECT_NE(first.get(), second.get());
    // The command is new but its dependency is not: the secret is the module's single instance.
    EXPECT_EQ(first->Secret, child->Resolve<IModuleSecret>());
    EXPECT_EQ(second->Label, 2);
    EXPECT_THROW(_root.Resolve<Vantrel::Game::ICommandFactory>()->Create<NeedsSecret>(3), Di::ResolveError);
}

class LateListener final : public IAppPauseListener
{
  public:
    void OnAppPause(bool) override {}
};

TEST_F(CompositionRootTests, TheLifetimeTypesProviderResolvesAfreshOnEveryCall)
{
    InstallApplication();
    // Taken before any listener is bound, so a provider that kept its first answer would fail the
    // second half of the test.
    auto provider = _root.Resolve<ILifeTimeTypesProvider>();
    // Having no listener gives an empty list, not an error.
    EXPECT_TRUE(provider->Get<IAppPauseListener>().empty());

    Di::DiContainer& module = _root.CreateSubContainer();
    // Bound in a sub-container, yet found through the root: binding with lifetime routes listener
    // contracts to the published root, which InstallApplication has set to _root.
    DiContainerExtensions::BindWithLifetime<LateListener>(module).AsSingle();
    const auto listeners = provider->Get<IAppPauseListener>();
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0], module.Resolve<IAppPauseListener>());
}

TEST_F(CompositionRootTests, TheSignalBusInstallerRefusesASecondInstallation)
{
    // Stands outside the try block, so an error from the first installation fails the test instead
    // of passing for the expected one.
    SignalBusWrapperInstaller::Install(_root);
    try
    {
        SignalBusWrapperInstaller::Install(_root);
        FAIL() << "expected the second installation to stop";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_EQ(error.what(), SignalBusWrapperInstaller::InstalledTwiceMessage);
    }
}

struct Ping
{
};
// Fires a signal while it is late-disposed, and records whether the subscriber still heard it.
class FiresWhileLateDisposed final : public Di::ILateDisposable
{
  public:
    using Dependencies = Di::Inject<ISignalBus>;
    // Subscribes while it is being constructed, so the signal has to be declared before this
    // object is resolved. The handler captures this, and the subscription is kept as a member next
    // to the counter it changes.
    explicit FiresWhileLateDisposed(std::shared_ptr<ISignalBus> bus) : _bus(std::move(bus))
    {
        _subscription = _bus->Subscribe<Ping>([this] { ++Heard; });
    }
    void LateDispose() override { _bus->Fire<Ping>(); }
    int Heard = 0;

  private:
    std::shared_ptr<ISignalBus> _bus;
    std::unique_ptr<Lifetime::IDisposable> _subscription;
};

TEST_F(CompositionRootTests, TheSignalBusIsLateDisposedAfterEveryOtherLateDisposable)
{
    SignalBusWrapperInstaller::Install(_root);
    _root.DeclareSignal<Ping>();
    // Bound after the bus, so binding order alone would late-dispose it after the bus.
    DiContainerExtensions::BindWithLifetime<FiresWhileLateDisposed>(_root).AsSingle();
    // Resolved before the passes run, so the test holds the same single instance that the
    // container late-disposes.
    auto firing = _root.Resolve<FiresWhileLateDisposed>();
    _root.Initialize();

    _root.Dispose();
    _root.LateDispose();
    // The pass fires Ping once. A count of 0 would mean that the bus had dropped its subscriptions
    // before this service was done with it.
    EXPECT_EQ(firing->Heard, 1);
    // The bus itself was late-disposed too: its subscriptions are gone.
    firing->LateDispose();
    // The second signal finds no subscriber, so the count stays at 1, and firing on the
    // late-disposed bus does not throw.
    EXPECT_EQ(firing->Heard, 1);
}

TEST_F(CompositionRootTests, DynamicInstallerOffersTheFrameworkServicesFromTheRoot)
{
    // The crash module routes its pause listeners to the published root.
    ApplicationInstaller::PublishRootContainer(_root);
    Vantrel::Core::DynamicInstaller::Install(_root);

    auto registry = _root.Resolve<Vantrel::Core::Model::IModelRegistry>();
    EXPECT_NE(_root.TryResolve<ISignalBus>(), nullptr);
    // Installing only binds. A model enters the registry when it is created, so the list is still
    // empty here.
    EXPECT_TRUE(registry->GetModels().empty());
    // The view model joins the registry once something needs it.
    EXPECT_NE(_root.TryResolve<Vantrel::Modules::ViewModule::IViewModule>(), nullptr);
    EXPECT_NE(_root.TryResolve<Vantrel::Modules::ViewModule::IControllerRegistry>(), nullptr);
    // Asked again, because the first list was taken before the view module was resolved. The one
    // new entry is the view model made along the way.
    const auto models = registry->GetModels();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Type, Di::TypeId::Of<Vantrel::Modules::ViewModule::ViewModel>());
    EXPECT_TRUE(_root.HasBinding<Vantrel::Core::Logger::IULogger>());
    EXPECT_TRUE(_root.HasBinding<Vantrel::Modules::Storage::IStorageModule>());
    EXPECT_TRUE(_root.HasBinding<Vantrel::Modules::Timer::ITimerModule>());
}

TEST_F(CompositionRootTests, DynamicInstallerFixesTheStartUpOrder)
{
    // The crash module routes its pause listeners to the published root.
    ApplicationInstaller::PublishRootContainer(_root);
    Vantrel::Core::DynamicInstaller::Install(_root);

    using Vantrel::Core::DI::SignalBusWrapper;
    using Vantrel::Core::Logger::NativeLogTarget;
    using Vantrel::Core::Logger::ULoggerInitializer;
    // Lower numbers initialize first, so the log target at -1001 precedes the logger initializer
    // at -1000, then come -999 and -998. Late disposal runs from the highest number down, which
    // puts the signal bus at -999 behind the services at 0. Orders are kept per pass: the same bus
    // has the plain 0 for Initialize.
    const struct
    {
        // A reference is enough, since type_info objects live as long as the program.
        const std::type_info& Type;
        Di::LifetimePass Pass;
        int Order;
    } cases[] = {
        {typeid(NativeLogTarget), Di::LifetimePass::Initialize, -1001},
        {typeid(ULoggerInitializer), Di::LifetimePass::Initialize, -1000},
        {typeid(Vantrel::Core::DevSwitch), Di::LifetimePass::Initialize, -999},
        {typeid(Vantrel::Modules::Reporting::Interactor::InitializeInteractor), Di::LifetimePass::Initialize,
         -998},
        // The native log target restores the engine's handler with the others at 0, before the bus.
        {typeid(NativeLogTarget), Di::LifetimePass::LateDispose, 0},
        {typeid(SignalBusWrapper), Di::LifetimePass::LateDispose, -999},
        {typeid(SignalBusWrapper), Di::LifetimePass::Initialize, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(_root.ExecutionOrderOf(c.Type, c.Pass), c.Order) << c.Type.name();
    }
}
} // namespace
