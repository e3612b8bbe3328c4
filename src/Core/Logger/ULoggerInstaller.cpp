#include "Core/Logger/ULoggerInstaller.h"

#include "Core/Logger/ILogTarget.h"
#include "Core/Logger/IULogger.h"
#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULoggerFactory.h"
#include "Core/Logger/ULoggerInitializer.h"

namespace Vantrel::Core::Logger
{
void ULoggerInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DI::DiContainerExtensions::BindWithLifetime<ULoggerInitializer>(subContainer).AsSingle();
    // The receiver's type is all the container knows of it, so every receiver gets a logger that
    // skips targets of its own type: for a target class that keeps its lines away from itself, for
    // any other class it skips nothing.
    subContainer.Bind<IULogger>()
        .FromMethod(
            [](const Di::InjectContext& context) -> std::shared_ptr<IULogger>
            {
                if (!context.ObjectType())
                {
                    return ULoggerFactory::Create(std::string("ULogger"));
                }
                return ULoggerFactory::CreateForLogTarget(*context.ObjectType());
            })
        .AsTransient();
    DI::DiContainerExtensions::BindWithLifetime<ILogTarget, NativeLogTarget>(subContainer)
        .AsCached()
        .WithArguments(LogLevel::Trace);

    if (Di::DiContainer* parent = subContainer.Parent())
    {
        parent->Bind<IULogger>().FromSubContainerResolve(subContainer).AsTransient();
    }
}
} // namespace Vantrel::Core::Logger
