#pragma once

#include "Modules/ViewModule/IController.h"

// The set of live controllers. A controller adds itself when it is injected and removes itself
// when it is destroyed.

namespace Vantrel::Modules::ViewModule
{
class IControllerRegistry
{
  public:
    virtual ~IControllerRegistry() = default;

    // A controller already present is not added twice.
    virtual void AddController(IController& controller) = 0;
    // False when it was not registered.
    virtual bool RemoveController(IController& controller) = 0;
    // The first registered controller (in registration order) that matches, or null.
    virtual IController* FindController(ControllerMatcher matches) const = 0;

    template <typename T> bool TryGetController(T*& controller) const
    {
        IController* found = FindController(&IsControllerOf<T>);
        controller = found != nullptr ? dynamic_cast<T*>(found) : nullptr;
        return controller != nullptr;
    }
};
} // namespace Vantrel::Modules::ViewModule
