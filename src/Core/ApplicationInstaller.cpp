#include "Core/ApplicationInstaller.h"

#include "Core/DI/ILifeTimeTypesProvider.h"
#include "Core/DI/ITypeFactory.h"
#include "Core/DI/LifeTimeTypesProvider.h"
#include "Core/DI/TypeFactory.h"
#include "engine/Core/Loop.h"
#include "engine/Input/InputState.h"
#include "runtime/Tween/TweenManager.h"

#include <memory>

namespace Vantrel::Core
{
void ApplicationInstaller::InstallBindings()
{
    Di::DiContainer& container = Container();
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
    container.Bind<DI::ILifeTimeTypesProvider>()
        .FromMethod([root = &container](const Di::InjectContext&)
                    { return std::make_shared<DI::LifeTimeTypesProvider>(*root); })
        .AsSingle();
    // The game's command factory, deal provider, card skin, deal configuration and easy-deal order
    // are bound here as their subsystems join the container.
}
} // namespace Vantrel::Core
