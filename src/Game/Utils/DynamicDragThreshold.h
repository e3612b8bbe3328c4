#pragma once

#include "engine/Scene/Component.h"

// Scales the event system's drag threshold, set for a 160-dpi screen, by the screen's density when
// its object starts, never below the set value; a screen that reports no density keeps it. The
// event system and the screen must outlive the component.

namespace Engine::Events
{
class EventSystem;
}
namespace Engine::Platform
{
class Screen;
}

namespace Vantrel::Game::Utils
{
class DynamicDragThreshold final : public Engine::Scene::Component
{
  public:
    static constexpr float ReferenceDpi = 160.0f;

    DynamicDragThreshold(Engine::Events::EventSystem& events, const Engine::Platform::Screen& screen)
        : _events(&events), _screen(&screen)
    {
    }

  protected:
    void OnStarted() override;

  private:
    Engine::Events::EventSystem* _events;
    const Engine::Platform::Screen* _screen;
};
} // namespace Vantrel::Game::Utils
