#pragma once

#include "Game/Piles/IPileHighlight.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "runtime/Di/Inject.h"
#include "runtime/Tween/Tweener.h"

#include <memory>

// The drop-target highlight of a pile: while tracking is on (the component enabled), the highlight
// sprite fades in over 0.3 s when the pointer enters the pile and out when it leaves; switching
// tracking off fades it out. A hover that does not change the state starts no fade. The pile's
// input is the IPileInput on the same object.

namespace Engine::Rendering
{
class SpriteRenderer;
}
namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::Piles
{
class IPileInfoProvider;
class IPileInput;

class PileHighlight : public Modules::ViewModule::ComponentBase, public IPileHighlight
{
  public:
    static constexpr float FadeDuration = 0.3f;

    explicit PileHighlight(Engine::Rendering::SpriteRenderer& renderer) : _renderer(&renderer) {}

    using InjectMethod = Di::Inject<Tween::TweenManager>;
    void Construct(std::shared_ptr<Tween::TweenManager> tweens);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    bool IsTrackingEnabled() const override { return IsEnabled(); }
    void SetIsTrackingEnabled(bool enabled) override { SetEnabled(enabled); }
    Engine::Rendering::SpriteRenderer& Renderer() const noexcept { return *_renderer; }

    void OnHover(bool isHovered);

  protected:
    void OnCreation() override;
    void OnActivation() override;
    void OnDeactivation() override;
    void OnDestruction() override;

  private:
    Engine::Rendering::SpriteRenderer* _renderer;
    IPileInput* _pileInput = nullptr;
    std::shared_ptr<Tween::TweenManager> _tweens;
    Tween::Tweener _tween;
    bool _lastHovered = false;
};

// A tableau pile's highlight: when tracking starts, it stretches from the pile's first card to its
// top card (the renderer is sliced and hangs from its top edge). The pile's layout comes from the
// IPileInfoProvider on the same object.

class DeskPileHighlight final : public PileHighlight
{
  public:
    using PileHighlight::PileHighlight;
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

  protected:
    void OnCreation() override;
    void OnActivation() override;

  private:
    IPileInfoProvider* _pileInfoProvider = nullptr;
    Engine::Math::Vector2 _baseSize{};
};
} // namespace Vantrel::Game::Piles
