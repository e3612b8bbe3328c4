#pragma once

#include "engine/Scene/Component.h"

// Fits a UI rectangle to the screen's safe area (the part no notch or system bar covers), once,
// when its object starts. The sides follow the safe area in full; the top and bottom leave free a
// share of their inset, the indent (1: the whole inset, 0: none), unless the rectangle keeps that
// edge on the screen's edge (only-top keeps the bottom edge, only-bottom the top edge). With
// iOS-only indents, other platforms leave the whole insets free. The screen and the application
// must outlive the component, whose object carries a RectTransform.

namespace Engine::Platform
{
class Application;
class Screen;
} // namespace Engine::Platform

namespace Vantrel::Game::Utils
{
struct SafeAreaSettings
{
    bool IsOnlyTopSafeArea = false;
    bool IsOnlyBottomSafeArea = false;
    bool OnlyIOSIndent = false;
    float BottomSafeZoneIndent = 1.0f;
    float TopSafeZoneIndent = 1.0f;
};

class SafeArea final : public Engine::Scene::Component
{
  public:
    SafeArea(const Engine::Platform::Screen& screen, const Engine::Platform::Application& application,
             SafeAreaSettings settings = {})
        : _screen(&screen), _application(&application), _settings(settings)
    {
    }

    void ApplySafeArea();

  protected:
    void OnStarted() override { ApplySafeArea(); }

  private:
    const Engine::Platform::Screen* _screen;
    const Engine::Platform::Application* _application;
    SafeAreaSettings _settings;
};
} // namespace Vantrel::Game::Utils
