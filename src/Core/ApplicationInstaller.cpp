/*
 * Fills the root container in one pass of InstallBindings: publish the container, apply the engine
 * settings, then bind. Engine objects enter as non-owning pointers, and optional ones left null
 * are skipped, while the game's own services are owned through the container. Most bindings only
 * register a type, but the layout counts and the card skin are built during the pass, so bad
 * assets show up here and not at first use.
 */
#include "Core/ApplicationInstaller.h"

#include "Core/DI/ILifeTimeTypesProvider.h"
#include "Core/DI/ITypeFactory.h"
#include "Core/DI/LifeTimeTypesProvider.h"
#include "Core/DI/TypeFactory.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/CommandFactory.h"
#include "Game/Layout/LayoutConfig.h"
#include "Game/Layout/LayoutProvider.h"
#include "Game/Layout/ResourceLayoutResources.h"
#include "Game/Layout/StdRandomSource.h"
#include "Game/Layout/UniqueEasyLayoutIdGenerator.h"
#include "engine/Audio/IAudioDevice.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Time.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "engine/Platform/Haptics.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PlayerPrefs.h"
#include "runtime/Tween/TweenManager.h"

#include <memory>

namespace Vantrel::Core
{
namespace
{
// A handle on an object the container refers to but does not own: no control block, nothing freed.
template <typename T> std::shared_ptr<T> Borrowed(T& object)
{
    // The aliasing constructor pairs an empty owner with the object's address. The result tests as
    // non-null, but its use count is 0, so a weak_ptr made from it counts as expired at once.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// T comes from the pointer's declared type, and that is the type the service is resolved by:
// WallClock, declared as IWallClock*, is bound as IWallClock. A null pointer leaves the type
// unbound.
template <typename T> void BindBorrowed(Di::DiContainer& container, T* object)
{
    if (object != nullptr)
    {
        container.Bind<T>().FromInstance(Borrowed(*object));
    }
}
} // namespace

void ApplicationInstaller::InstallBindings()
{
    Di::DiContainer& container = Container();
    // Comes first, so that bind helpers which look up the root already find it while the rest is
    // installed.
    PublishRootContainer(container);

    _engine.Loop.SetTargetFrameRate(TargetFrameRate);
    _engine.Tweens.SetCapacity(TweenCapacity, SequenceCapacity);
    _engine.Input.SetMultiTouchEnabled(false);

    // Each copy makes its factory over the container it was copied into.
    container.Bind<DI::ITypeFactory>()
        .FromMethod([](const Di::InjectContext& context)
                    { return std::make_shared<DI::TypeFactory>(context.Container()); })
        .AsSingle()
        .CopyIntoAllSubContainers();
    // Unlike the two factories, this binding is not copied into the modules, and it is given the
    // address of the root container itself.
    container.Bind<DI::ILifeTimeTypesProvider>()
        .To<DI::LifeTimeTypesProvider>()
        .WithArguments(&container)
        .AsSingle();
    // Each copy makes its commands with the type factory of its own container.
    container.Bind<Game::ICommandFactory>().To<Game::CommandFactory>().AsSingle().CopyIntoAllSubContainers();
    BindEngineServices(container);
    // BindMatchServices dereferences the store at once to load the counts, so this check has to
    // come before the call.
    if (_engine.Resources != nullptr)
    {
        BindMatchServices(container);
    }
    BindCardSkin(container);
}

void ApplicationInstaller::BindEngineServices(Di::DiContainer& container)
{
    container.Bind<Engine::Core::Time>().FromInstance(Borrowed(_engine.Loop.GetTime()));
    BindBorrowed(container, &_engine.Tweens);
    // The cast makes T the interface. Passing the loop to BindBorrowed would bind it under its own
    // class, and IFrameWakes would stay unresolved.
    container.Bind<Engine::Core::IFrameWakes>().FromInstance(
        Borrowed(static_cast<Engine::Core::IFrameWakes&>(_engine.Loop)));
    BindBorrowed(container, &_engine.Input);
    BindBorrowed(container, _engine.Log);
    BindBorrowed(container, _engine.Prefs);
    BindBorrowed(container, _engine.WallClock);
    BindBorrowed(container, _engine.Resources);
    BindBorrowed(container, _engine.Application);
    BindBorrowed(container, _engine.Device);
    BindBorrowed(container, _engine.Screen);
    BindBorrowed(container, _engine.Scene);
    BindBorrowed(container, _engine.Audio);
    BindBorrowed(container, _engine.Haptics);
}

void ApplicationInstaller::BindCardSkin(Di::DiContainer& container)
{
    // Both are dereferenced below; with either one missing, ICardSkin stays unbound.
    if (_engine.CardAtlas == nullptr || _engine.Log == nullptr)
    {
        return;
    }
    // Made now: an atlas that cannot dress every card stops the start-up here.
    container.Bind<Game::Cards::Skin::ICardSkin>().FromInstance(
        std::make_shared<Game::Cards::Skin::CardSkin>(_engine.CardAtlas->Sprites(), *_engine.Log));
}

void ApplicationInstaller::BindMatchServices(Di::DiContainer& container)
{
    using namespace Game::Layout;
    // Read now, before the first frame: a damaged or missing asset stops the start-up here.
    const LayoutCounts counts = LayoutCounts::Load(*_engine.Resources, LayoutConfigPath);

    // From here on only types are registered; the one value passed in is the set of counts loaded
    // above.
    container.Bind<ILayoutResources>().To<ResourceLayoutResources>().AsSingle();
    container.Bind<IRandomSource>().To<StdRandomSource>().AsSingle();
    container.Bind<IUniqueEasyLayoutIdGenerator>().To<UniqueEasyLayoutIdGenerator>().AsSingle();
    container.Bind<ILayoutConfig>().To<LayoutConfig>().WithArguments(counts).AsSingle();
    container.Bind<ILayoutProvider>().To<LayoutProvider>().AsSingle();
}
} // namespace Vantrel::Core
