/*
 * Sets up a pooled "+points" label for one request, plays it through the animator and blanks it
 * afterwards. OnSpawned has to come before Play, which touches neither text nor position.
 */
#include "Game/VFX/Score/ScoreEffectView.h"

#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Game/Constants/CardConstants.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Text.h"

#include <string>

namespace Vantrel::Game::VFX::Score
{
void ScoreEffectView::OnSpawned(const AnimationData& data)
{
    Engine::Scene::Transform& transform = GetTransform();
    transform.SetAsLastSibling();
    // For a card 3 high and a point at y = 2, the label stands at 3.5.
    const float lift = Game::Constants::CardConstants::CardSize.y * 0.5f;
    transform.SetPosition({data.Position.x, data.Position.y + lift, data.Position.z});
    _text->SetText("+" + std::to_string(data.Score));
}

Async::Task<> ScoreEffectView::Play(Async::CancellationToken token)
{
    return ::Extensions::Animator::Async::AnimatorAsyncExtensions::SetTriggerOnExitAsync(
        *_animator, Constants::Show, Constants::ShowId, std::move(token));
}

void ScoreEffectView::OnDespawned()
{
    _text->SetText("");
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
}
} // namespace Vantrel::Game::VFX::Score
