#pragma once

#include "engine/Scene/Component.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>

// Sits on an input-blocking scene object over a view. Block() activates that object, so it catches
// all UI input, and returns a handle that deactivates it. Blocks are not counted: with two held,
// disposing the first already unblocks. A handle disposed after the blocker is gone does nothing.

namespace Vantrel::Modules::ViewModule
{
class UIBlocker final : public Engine::Scene::Component
{
  public:
    UIBlocker() : _alive(std::make_shared<UIBlocker*>(this)) {}

    std::unique_ptr<Lifetime::IDisposable> Block();

  private:
    std::shared_ptr<UIBlocker*> _alive;
};
} // namespace Vantrel::Modules::ViewModule
