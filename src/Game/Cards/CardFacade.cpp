/*
 * Ties a card's view, input and skin together and carries it through the pool's cycle. OnCreation
 * records the layer and sorting layer of the fresh object, OnSpawned attaches a model card and its
 * skin, and OnDespawned undoes what play has changed using those recorded values.
 */
#include "Game/Cards/CardFacade.h"

#include "Game/Cards/CardInput.h"
#include "Game/Cards/CardSkinView.h"
#include "Game/Cards/CardView.h"
#include "engine/Math/Quaternion.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Scene/GameObject.h"
#include "runtime/Tween/TweenManager.h"

#include <stdexcept>

namespace Vantrel::Game::Cards
{
namespace
{
constexpr const char* DespawnedName = "Card";

// A tween may be registered on the object, its transform or one of its components, so each is
// tried as a target, and the recursion repeats this for the children.
void KillTweens(Tween::TweenManager& tweens, Engine::Scene::GameObject& object)
{
    tweens.KillTarget(&object);
    tweens.KillTarget(&object.GetTransform());
    for (Engine::Scene::Component* component : object.GetComponents<Engine::Scene::Component>())
    {
        tweens.KillTarget(component);
    }
    for (Engine::Scene::Transform* child : object.GetTransform().Children())
    {
        KillTweens(tweens, child->GetGameObject());
    }
}

// Local z is kept because CardView::SetOrder has just derived the root's depth from the sorting
// order.
void ResetTransform(Engine::Scene::Transform& transform)
{
    transform.SetLocalScale(Engine::Math::Vector3::One());
    transform.SetRotation(Engine::Math::Quaternion::Identity());
    const Engine::Math::Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({0.0f, 0.0f, local.z});
}
} // namespace

void CardFacade::Construct(std::shared_ptr<Tween::TweenManager> tweens)
{
    _tweens = std::move(tweens);
}

void CardFacade::OnCreation()
{
    ComponentBase::OnCreation();
    _templateLayer = GetGameObject().Layer();
    _templateSortingLayer = _cardView->SortingGroup().SortingLayerId();
}

ICardView& CardFacade::View()
{
    return *_cardView;
}

Modules::Match::Model::ICardInfo& CardFacade::Info() const
{
    // Despawning leaves _info in place, so this throws only for a card that has never been
    // spawned.
    if (_info == nullptr)
    {
        throw std::logic_error("The card " + GetGameObject().Name() +
                               " shows no model card: it was never spawned");
    }
    return *_info;
}

ICardInput& CardFacade::Input()
{
    return *_input;
}

void CardFacade::SetInteractable(bool isInteractable)
{
    _input->SetIsEnabled(isInteractable);
}

void CardFacade::OnDespawned()
{
    // Tweens go first, or one still running could overwrite the values restored below. Without an
    // injected manager this step is skipped.
    if (_tweens)
    {
        KillTweens(*_tweens, GetGameObject());
    }
    GetGameObject().SetLayer(_templateLayer);
    // The layer must be restored before SetOrder, which reads it to work out z.
    _cardView->SortingGroup().SetSortingLayerId(_templateSortingLayer);
    _cardView->SetOrder(0);
    _cardView->SetAlpha(1.0f);
    _cardView->SetVisible(true);
    SetInteractable(true);
    GetGameObject().SetName(DespawnedName);
    // The root comes before the inner transform because SetRotation works in world space: turning
    // the root afterwards would turn the inner object with it.
    ResetTransform(_cardView->Transform());
    ResetTransform(_cardView->LocalTransform());
}

void CardFacade::OnSpawned(const CardSpawnData& data)
{
    // Checked before anything is changed, so a rejected spawn leaves the card as it was.
    if (data.CardInfo == nullptr || data.FrontSkin == nullptr)
    {
        throw std::invalid_argument("A card is spawned with a model card and a face");
    }
    _info = data.CardInfo;
    _skinView->ApplySkin(*data.FrontSkin, data.BackSkin);
    GetGameObject().SetName(_info->Id().ToString());
}
} // namespace Vantrel::Game::Cards
