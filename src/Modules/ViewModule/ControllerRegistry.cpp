/*
 * Stores controllers as plain addresses in registration order and searches them linearly, so the
 * earliest match wins when several fit.
 */
#include "Modules/ViewModule/ControllerRegistry.h"

#include <algorithm>

namespace Vantrel::Modules::ViewModule
{
void ControllerRegistry::AddController(IController& controller)
{
    auto& controllers = _model->Controllers;
    // Compared by address: registering the same object twice leaves one entry.
    if (std::find(controllers.begin(), controllers.end(), &controller) == controllers.end())
    {
        controllers.push_back(&controller);
    }
}

bool ControllerRegistry::RemoveController(IController& controller)
{
    // False when the controller was not listed, which makes repeated removal harmless.
    return std::erase(_model->Controllers, &controller) > 0;
}

IController* ControllerRegistry::FindController(ControllerMatcher matches) const
{
    for (IController* controller : _model->Controllers)
    {
        if (matches(*controller))
        {
            return controller;
        }
    }
    return nullptr;
}
} // namespace Vantrel::Modules::ViewModule
