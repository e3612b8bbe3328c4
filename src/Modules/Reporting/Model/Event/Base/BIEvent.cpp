/*
 * Hands events to decorators and finds the factory behind BIEvent::Create, remembering it together
 * with the container it came from.
 */
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"

#include "Core/ApplicationInstaller.h"
#include "Modules/Reporting/Model/Decorator/IEventInfoDecorator.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Modules::Reporting::Model::Event::Base
{
namespace
{
struct CachedFactory
{
    Di::DiContainer* Root = nullptr;
    // Weak, so that the cache does not keep the factory alive once its container is gone.
    std::weak_ptr<Interactor::IBIEventFactory> Factory;
};

CachedFactory& Cache()
{
    static CachedFactory cache;
    return cache;
}
} // namespace

BIEvent& BIEvent::Decorate(const Decorator::IEventInfoDecorator& decorator)
{
    return decorator.Decorate(*this);
}

Interactor::IBIEventFactory& BIEvent::EventFactory()
{
    Di::DiContainer* root = Core::ApplicationInstaller::RootContainer();
    if (root == nullptr)
    {
        throw std::logic_error("BIEvent.Create: no root container has been published");
    }
    CachedFactory& cache = Cache();
    std::shared_ptr<Interactor::IBIEventFactory> factory;
    // The address alone is not enough: a new container may be placed where a destroyed one was.
    // lock() then gives null if the old factory has died, and the factory is resolved again.
    if (cache.Root == root)
    {
        factory = cache.Factory.lock();
    }
    if (!factory)
    {
        factory = root->Resolve<Interactor::IBIEventFactory>();
        cache.Root = root;
        cache.Factory = factory;
    }
    // The root container owns the factory, so it outlives this reference.
    return *factory;
}

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
