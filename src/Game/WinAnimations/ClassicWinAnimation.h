#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Game/StartAnimations/IWinAnimation.h"
#include "Game/WinAnimations/WinPath.h"
#include "engine/Rendering/TextureId.h"
#include "engine/Scene/Component.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/Handle.h"
#include "runtime/Tween/TweenManager.h"

#include <memory>
#include <utility>
#include <vector>

// The classic win animation: the cards leave the foundations one by one, the first foundation's
// top card first, each along a copy of the path that starts where the card lies, while a second
// camera draws them into a texture shown over the table with trails behind them.
//
// While the component is enabled (its object is active only while Play runs) it holds three
// temporary screen-sized textures: the overlay camera's picture and two results that take turns,
// so that each frame's pass reads the previous result and writes the other one. Late in every
// frame the overlay camera draws the layer "CardsAnimation", the trail pass combines that picture
// with the previous result, and the raw image shows the new one. Without graphics (headless) the
// cards still fly and nothing is drawn.
//
// However Play ends (the last card's wait, or a skip, when it ends cancelled), it ends the same way:
// the paths still running are killed and their copies destroyed, every card that flew is back on
// its own layers, and the object is deactivated, which stops the camera and returns the textures.

namespace Engine::Rendering
{
class Camera;
class IBlitMaterial;
class IGraphics;
} // namespace Engine::Rendering
namespace Engine::Scene
{
class GameObject;
}
namespace Engine::UI
{
class RawImage;
}

namespace Vantrel::Game::WinAnimations
{
class ClassicWinAnimation final : public Engine::Scene::Component,
                                  public Core::DI::IInjectedComponent,
                                  public StartAnimations::IWinAnimation
{
  public:
    static constexpr float PathDuration = 2.0f;
    static constexpr float CardInterval = 0.5f;
    static constexpr float EndWait = 52.0f;

    struct Settings
    {
        float FullDuration = 0.0f;
        float SkippableDuration = 0.0f;
        WinAnimationType Type = WinAnimationType::Heart;
        // Waypoints relative to the card that follows the path.
        WinPath Path;
    };

    // The raw image and the overlay camera lie below this object; graphics may be null (nothing is
    // drawn). The graphics must stay until the component is disabled (the textures go back then).
    ClassicWinAnimation(Settings settings, Engine::UI::RawImage& rawImage,
                        Engine::Rendering::Camera& overlayCamera,
                        std::unique_ptr<Engine::Rendering::IBlitMaterial> material,
                        Engine::Rendering::IGraphics* graphics);

    using InjectMethod = Di::Inject<Tween::TweenManager, Engine::Rendering::Camera>;
    // The tweens the cards fly with and the table's camera, whose view the overlay camera copies.
    void Construct(std::shared_ptr<Tween::TweenManager> tweens,
                   std::shared_ptr<Engine::Rendering::Camera> camera);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    float FullDuration() const override { return _settings.FullDuration; }
    float SkippableDuration() const override { return _settings.SkippableDuration; }
    WinAnimationType Type() const override { return _settings.Type; }

    Async::Task<> Play(ITableView& tableView, Async::CancellationToken skipAnimationToken) override;

    // The result the raw image shows, or none while the component is disabled.
    Engine::Rendering::TextureId ShownTexture() const noexcept { return _shown; }

  protected:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

  private:
    struct Flight
    {
        Tween::Handle Motion;
        Engine::Scene::GameObject* Path = nullptr;
    };

    static Async::Task<> Run(ClassicWinAnimation* self, std::weak_ptr<int> alive, ITableView* tableView,
                             Async::CancellationToken skipAnimationToken);
    void Send(Engine::Scene::GameObject& card);
    void EndFlights() noexcept;
    void ReleaseTextures() noexcept;

    Settings _settings;
    Engine::UI::RawImage* _rawImage;
    Engine::Rendering::Camera* _overlayCamera;
    std::unique_ptr<Engine::Rendering::IBlitMaterial> _material;
    Engine::Rendering::IGraphics* _graphics;
    std::shared_ptr<Tween::TweenManager> _tweens;
    std::shared_ptr<Engine::Rendering::Camera> _camera;

    Engine::Rendering::TextureId _cameraTargetTexture = Engine::Rendering::NoTexture;
    Engine::Rendering::TextureId _finalTexture = Engine::Rendering::NoTexture;
    Engine::Rendering::TextureId _previousTexture = Engine::Rendering::NoTexture;
    Engine::Rendering::TextureId _shown = Engine::Rendering::NoTexture;

    std::vector<Flight> _flights;
    // Every object below a card that flew, with the layer it had.
    std::vector<std::pair<Engine::Scene::GameObject*, int>> _layers;
    // A Play still waiting when the component is gone leaves everything alone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
} // namespace Vantrel::Game::WinAnimations
