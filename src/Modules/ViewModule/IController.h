#pragma once

// Marker interfaces of the view family. Each screen's controller interface extends IController
// (found through IViewModule::Get), each view interface extends IView, and each view-side
// controller interface extends IViewController.

namespace Vantrel::Modules::ViewModule
{
class IController
{
  public:
    virtual ~IController() = default;
};

class IView
{
  public:
    virtual ~IView() = default;
};

class IViewController
{
  public:
    virtual ~IViewController() = default;
};

// Tells whether a controller is of one interface; lets the lookups below stay virtual.
using ControllerMatcher = bool (*)(const IController&);

template <typename T> bool IsControllerOf(const IController& controller)
{
    return dynamic_cast<const T*>(&controller) != nullptr;
}
} // namespace Vantrel::Modules::ViewModule
