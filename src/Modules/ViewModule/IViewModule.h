#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/TypeId.h"

#include <stdexcept>

// The view module's facade: finds the controller of a screen or popup by its interface, so flows
// can show a popup without holding the scene. Get raises ControllerNotFoundError when no live
// controller implements T; Load is not supported and raises NotImplementedError at once.

namespace Vantrel::Modules::ViewModule
{
class NotImplementedError final : public std::logic_error
{
  public:
    using std::logic_error::logic_error;
};

class IViewModule
{
  public:
    virtual ~IViewModule() = default;

    template <typename T> T& Get() { return dynamic_cast<T&>(Get(Di::TypeId::Of<T>(), &IsControllerOf<T>)); }

    template <typename T> Async::Task<T*> Load()
    {
        Load(Di::TypeId::Of<T>());
        throw NotImplementedError("Load is not supported");
    }

    virtual IController& Get(Di::TypeId type, ControllerMatcher matches) = 0;
    // Throws NotImplementedError.
    virtual void Load(Di::TypeId type) = 0;
};
} // namespace Vantrel::Modules::ViewModule
