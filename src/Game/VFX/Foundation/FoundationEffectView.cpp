/*
 * Fits a pooled burst to one landing and then plays it. OnSpawned does the work that depends on
 * the request, moving the view, picking the suit's material and scattering the emitters, so it has
 * to come before Play, which fires the trigger and returns the task to wait on. The random
 * generator is a member, so successive bursts continue one sequence and a fixed seed repeats it.
 */
#include "Game/VFX/Foundation/FoundationEffectView.h"

#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/ArgumentErrors.h"
#include "Game/Constants/CardConstants.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Game::VFX::Foundation
{
FoundationEffectView::FoundationEffectView(Engine::Animation::Animator& animator,
                                           std::vector<SuitMaterial> materials,
                                           std::vector<Particle> particles, std::uint32_t seed)
    : _animator(&animator), _materials(std::move(materials)), _particles(std::move(particles)), _random(seed)
{
}

void FoundationEffectView::OnSpawned(const AnimationData& data)
{
    Engine::Scene::Transform& transform = GetTransform();
    transform.SetAsLastSibling();
    transform.SetPosition({data.Position.x, data.Position.y, 0.0f});
    const Engine::Particles::ParticleMaterial* material = nullptr;
    // The first entry for the suit wins. The pointer leads into _materials, which stays unchanged
    // after construction, so the renderers can keep it while the view lives.
    for (const SuitMaterial& entry : _materials)
    {
        if (entry.Suit == data.Suit)
        {
            material = &entry.Material;
            break;
        }
    }
    // Checked before the loop, so a missing suit leaves the emitters where they were, though the
    // view itself has already moved.
    if (material == nullptr)
    {
        throw std::logic_error("The landing burst has no material for the suit " +
                               std::string(Modules::Match::Model::ToString(data.Suit)));
    }
    for (std::size_t i = 0; i < _particles.size(); ++i)
    {
        const Engine::Math::Vector2 side = RandomSideLocalPosition(static_cast<int>(i), _random);
        _particles[i].Transform->SetPosition({data.Position.x + side.x, data.Position.y + side.y, 0.0f});
        _particles[i].Renderer->SetSharedMaterial(material);
    }
}

Async::Task<> FoundationEffectView::Play(Async::CancellationToken token)
{
    return ::Extensions::Animator::Async::AnimatorAsyncExtensions::SetTriggerOnExitAsync(
        *_animator, Constants::Show, Constants::ShowId, std::move(token));
}

void FoundationEffectView::OnDespawned()
{
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
}

Engine::Math::Vector2 FoundationEffectView::RandomSideLocalPosition(int side, std::mt19937& random)
{
    if (side < 0 || side > 3)
    {
        throw ::Extensions::ArgumentOutOfRangeError("side", "A card has no side " + std::to_string(side));
    }
    const Engine::Math::Vector2 half = Game::Constants::CardConstants::CardSize * 0.5f;
    const auto along = [&random](float limit)
    { return std::uniform_real_distribution<float>(-limit, limit)(random); };
    switch (side)
    {
    // With a card of 2 by 3, half is {1, 1.5}: the top side gives x from -1 to 1 and y fixed at
    // 1.5.
    case 0:
        return {along(half.x), half.y};
    case 1:
        return {half.x, along(half.y)};
    case 2:
        return {along(half.x), -half.y};
    default:
        return {-half.x, along(half.y)};
    }
}
} // namespace Vantrel::Game::VFX::Foundation
