#pragma once

#include "Modules/ViewModule/IController.h"

#include <vector>

// The registered controllers, each once, in the order they registered. The controllers are scene
// components: the model only points at them, and every controller removes itself when destroyed.

namespace Vantrel::Modules::ViewModule
{
struct ViewModel
{
    std::vector<IController*> Controllers;
    int ViewsCounter = 0;

    // The debug dump leaves the controllers out: they are scene components.
    template <typename TVisitor> void VisitMembers(TVisitor& visit) const
    {
        visit("ViewsCounter", ViewsCounter);
    }
};
} // namespace Vantrel::Modules::ViewModule
