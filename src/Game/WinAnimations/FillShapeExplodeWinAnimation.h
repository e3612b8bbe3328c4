#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Game/StartAnimations/IWinAnimation.h"
#include "Game/WinAnimations/WinPath.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "engine/Scene/Component.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/Sequence.h"
#include "runtime/Tween/TweenManager.h"

#include <cstdint>
#include <memory>
#include <random>

// A win animation that lines every card up along the outline of a figure (one component per
// figure: heart, spades, crown or star) and then throws them up and out of the screen.
//
// First part (4 s): the cards leave the foundations one after another, 0.05 s apart, each jumping
// to the outline's point nearest to the foundations' centre and then circling the outline. Second
// part (2.5 s): every card rises by a random height, falls below the screen and tumbles. A skip
// ends the running part at once (the cards stop where they are), hides every card and lets Play
// complete normally. The object is active only while Play runs.

namespace Engine::Rendering
{
class Camera;
}

namespace Vantrel::Game::WinAnimations
{
class FillShapeExplodeWinAnimation final : public Engine::Scene::Component,
                                           public Core::DI::IInjectedComponent,
                                           public StartAnimations::IWinAnimation
{
  public:
    static constexpr float FirstPartDuration = 4.0f;
    static constexpr float SecondPartDuration = 2.5f;
    static constexpr float CardInterval = 0.05f;
    static constexpr float JumpDuration = 0.2f;
    static constexpr float LoopDuration = 2.0f;
    static constexpr int Loops = 4;

    using InjectMethod = Di::Inject<Engine::Rendering::Camera, Modules::Audio::Module::IAudioModule,
                                    Modules::Vibration::Module::IVibrationModule, Tween::TweenManager>;

    FillShapeExplodeWinAnimation(WinPath path, WinAnimationType type,
                                 std::uint32_t seed = std::random_device{}())
        : _tweenPath(std::move(path)), _type(type), _random(seed)
    {
    }

    void Construct(std::shared_ptr<Engine::Rendering::Camera> camera,
                   std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
                   std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule,
                   std::shared_ptr<Tween::TweenManager> tweens);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    float FullDuration() const override { return FirstPartDuration + SecondPartDuration; }
    float SkippableDuration() const override { return FirstPartDuration; }
    WinAnimationType Type() const override { return _type; }
    const WinPath& Path() const noexcept { return _tweenPath; }

    // A path without waypoints is a std::out_of_range.
    Async::Task<> Play(ITableView& tableView, Async::CancellationToken skipAnimationToken) override;

  private:
    static Async::Task<> Run(FillShapeExplodeWinAnimation* self, std::weak_ptr<int> alive,
                             ITableView* tableView, Async::CancellationToken skipAnimationToken);
    static Async::Task<> PlayPart(Tween::Sequence sequence, float limit, Async::CancellationToken token);
    Tween::Sequence BuildFill(ITableView& tableView, const std::vector<Engine::Math::Vector3>& waypoints,
                              int start);
    Tween::Sequence BuildExplosion(ITableView& tableView);

    WinPath _tweenPath;
    WinAnimationType _type;
    std::mt19937 _random;
    std::shared_ptr<Engine::Rendering::Camera> _camera;
    std::shared_ptr<Modules::Audio::Module::IAudioModule> _audioModule;
    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> _vibrationModule;
    std::shared_ptr<Tween::TweenManager> _tweens;
    // A Play still waiting when the component is gone leaves everything alone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
} // namespace Vantrel::Game::WinAnimations
