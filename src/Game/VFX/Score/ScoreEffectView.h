#pragma once

#include "Game/VFX/Score/AnimationData.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "engine/Animation/Animator.h"
#include "runtime/Async/Task.h"

#include <cstdint>
#include <string_view>

// One "+points" popup: a label above the point where the points were earned, risen and faded by its
// animator's "Show" state. Spawned by the score pool with the request, played once, despawned.

namespace Engine::UI
{
class Text;
} // namespace Engine::UI

namespace Vantrel::Game::VFX::Score
{
class ScoreEffectView final : public Modules::ViewModule::ComponentBase
{
  public:
    struct Constants
    {
        static constexpr std::string_view ShowId = "Show";
        static constexpr std::int32_t Show = Engine::Animation::Animator::StringToHash("Show");
    };

    // The animator plays the popup; the label shows the points. Both are on this object or below it.
    ScoreEffectView(Engine::Animation::Animator& animator, Engine::UI::Text& text)
        : _animator(&animator), _text(&text)
    {
    }

    // Puts the popup half a card above the point, in front of the popups shown before it.
    void OnSpawned(const AnimationData& data);
    // Fires "Show" and ends when the state that carries the state trigger "Show" is left.
    Async::Task<> Play(Async::CancellationToken token);
    void OnDespawned();

    Engine::UI::Text& Label() const noexcept { return *_text; }

  private:
    Engine::Animation::Animator* _animator;
    Engine::UI::Text* _text;
};
} // namespace Vantrel::Game::VFX::Score
