/*
 * Computes a burst afresh from the emitter's time for each draw instead of storing particle
 * positions. The late update copies the sorting settings and marks the look changed while
 * particles live; the draw then turns the particle count, the shared age and each index into quads
 * of a single draw item.
 */
#include "engine/Rendering/ParticleBurstRenderer.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Rendering/SpriteMesh.h"
#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine::Rendering
{
void ParticleBurstRenderer::SetSprite(std::optional<Sprite> sprite)
{
    _sprite = std::move(sprite);
    MarkVisualChanged();
}

bool ParticleBurstRenderer::IsAnimating() const
{
    const auto* system = GetGameObject().GetComponent<Particles::ParticleSystem>();
    return system != nullptr && system->ParticleCount() > 0;
}

void ParticleBurstRenderer::OnLateUpdate()
{
    // Copied on each late update, so a changed setting takes effect without a notification; the
    // setters ignore equal values.
    if (const auto* settings = GetGameObject().GetComponent<Particles::ParticleSystemRenderer>())
    {
        SetSortingLayerId(settings->SortingLayerId());
        SetSortingOrder(settings->SortingOrder());
    }
    if (IsAnimating())
        MarkVisualChanged();
}

void ParticleBurstRenderer::AppendDraw(RenderContext& context)
{
    const auto* system = GetGameObject().GetComponent<Particles::ParticleSystem>();
    if (!_sprite || system == nullptr || system->ParticleCount() == 0)
        return;
    const auto& emitter = system->Emitter();
    // The lower bound keeps the division by lifetime below from dividing by zero.
    const float lifetime = std::max(emitter.Settings().StartLifetime, 1e-3f);
    const float age = std::clamp(emitter.Time(), 0.0f, lifetime);
    const float life = age / lifetime;
    Color tint = Color::White();
    if (const auto* settings = GetGameObject().GetComponent<Particles::ParticleSystemRenderer>())
        if (const auto* material = settings->SharedMaterial())
            tint = {material->Red, material->Green, material->Blue, material->Alpha};
    // All particles share one age, so they fade together: lifetime 2 and age 0.5 give life 0.25
    // and 75% of the material's alpha.
    tint.A *= 1.0f - life;

    // Leaving before BeginItem adds no item, so SceneRenderer::Diff sees the old one as gone and
    // repaints where it was.
    if (tint.A <= 0.0f)
        return;
    const Rgba8 tint8 = tint.ToRgba8();
    const Affine2 world = context.WorldToScreen * WorldAffine(GetTransform());
    context.List.BeginItem(context.Owner, _sprite->Texture, BlendMode::Alpha, 0);
    const int count = system->ParticleCount();
    for (int i = 0; i < count; ++i)
    {
        // A fixed angle and speed per particle: the golden angle spreads them evenly.
        const float angle = static_cast<float>(i) * 2.39996323f;
        // The fraction spreads speeds from 0.6 up to 1.0 of _speed: particle 0 gets 0.6, particle
        // 1 about 0.85.
        const float speed = _speed * (0.6f + 0.4f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f));
        const float distance = speed * age;
        const float size = _startSize * (1.0f + life);
        // Applied right to left: scale the sprite to a square of side `size`, move it out along
        // its angle, then map it through the object to the screen.
        const Affine2 at = world *
                           Affine2::Translation(std::cos(angle) * distance, std::sin(angle) * distance) *
                           Affine2::Scale(size / _sprite->WorldWidth(), size / _sprite->WorldHeight());
        Vertex quad[4];
        if (SpriteQuad(*_sprite, at, tint8, quad))
            context.List.AddQuad(quad);
    }
    context.List.EndItem();
}
} // namespace Engine::Rendering
