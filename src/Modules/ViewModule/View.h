#pragma once

#include "Modules/ViewModule/ComponentBase.h"
#include "Modules/ViewModule/IController.h"
#include "Modules/ViewModule/UIBlocker.h"
#include "engine/Scene/GameObject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>
#include <stdexcept>

// The visual side of a screen or popup. View<> is the plain base, with the view's UI blocker;
// View<TController> adds the view-side controller (TController, an interface) on the same object.
// Popup<...> and Screen<...> mark what a view is; they add nothing.
//
//   class GamePanelView final : public View<> { ... };
//   class SettingsView final : public View<ISettingsViewController> { ... };

namespace Vantrel::Modules::ViewModule
{
template <typename TController = void> class View;

template <> class View<void> : public ComponentBase, public IView
{
  public:
    // The blocker lives on a child object of the view's and outlives it.
    void SetUIBlocker(UIBlocker& blocker) noexcept { _uiBlocker = &blocker; }

    std::unique_ptr<Lifetime::IDisposable> BlockUI()
    {
        if (_uiBlocker == nullptr)
        {
            throw std::logic_error("BlockUI needs the view's UI blocker to be set");
        }
        return _uiBlocker->Block();
    }

  private:
    UIBlocker* _uiBlocker = nullptr;
};

template <typename TController> class View : public View<void>
{
  public:
    // Looked up on first use and cached; null when the object has none.
    TController* Controller()
    {
        if (_controller == nullptr)
        {
            _controller = GetGameObject().template GetComponent<TController>();
        }
        return _controller;
    }

  private:
    TController* _controller = nullptr;
};

template <typename TController = void> class Popup : public View<TController>
{
};

template <typename TController = void> class Screen : public Popup<TController>
{
};
} // namespace Vantrel::Modules::ViewModule
