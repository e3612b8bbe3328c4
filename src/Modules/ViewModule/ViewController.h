#pragma once

#include "Modules/ViewModule/IController.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

// The view-side helper of a screen, on the same object as its view (TView, the view interface).
// A plain scene component: it has no tokens or disposable collections of its own.

namespace Vantrel::Modules::ViewModule
{
template <typename TView> class ViewController : public Engine::Scene::Component, public IViewController
{
  public:
    // The view on the same object, looked up once; null once this component has been destroyed.
    TView* View()
    {
        if (_destroyed)
        {
            return nullptr;
        }
        if (_view == nullptr)
        {
            _view = GetGameObject().template GetComponent<TView>();
        }
        return _view;
    }

  protected:
    virtual void OnDestruction()
    {
        _destroyed = true;
        _view = nullptr;
    }

  private:
    void OnDestroyed() final { OnDestruction(); }

    TView* _view = nullptr;
    bool _destroyed = false;
};
} // namespace Vantrel::Modules::ViewModule
