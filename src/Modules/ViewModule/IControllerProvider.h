#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Di/TypeId.h"

// Hands out the registered controller of an interface, or raises ControllerNotFoundError with
// "No controller of type <full name of T> is registered."

namespace Vantrel::Modules::ViewModule
{
class IControllerProvider
{
  public:
    virtual ~IControllerProvider() = default;

    template <typename T> T& ProvideController()
    {
        return dynamic_cast<T&>(ProvideController(Di::TypeId::Of<T>(), &IsControllerOf<T>));
    }

    // type names the interface in the error.
    virtual IController& ProvideController(Di::TypeId type, ControllerMatcher matches) = 0;
};
} // namespace Vantrel::Modules::ViewModule
