/*
 * Sends the foundation cards flying along path copies and builds the picture of their trails. Play
 * starts Run, which activates the object, and that brings OnEnabled and the textures; Run then
 * calls Send at fixed intervals while OnLateUpdate draws. Send records its work in _flights and
 * _layers, and EndFlights undoes it from those two lists. EndScope ties that undoing to the end of
 * Run, followed by the deactivation that leads to OnDisabled and ReleaseTextures.
 */
#include "Game/WinAnimations/ClassicWinAnimation.h"

#include "Extensions/PQuery/PList.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/WinAnimations/TrailMaterial.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/IBlitMaterial.h"
#include "engine/Rendering/IGraphics.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/UI/RawImage.h"

#include <algorithm>
#include <chrono>

namespace Vantrel::Game::WinAnimations
{
namespace
{
using ::Extensions::PQuery::PList;

// Ends the flights and deactivates the animation when Play ends, however it ends, unless the
// component is gone by then.
struct EndScope
{
    ClassicWinAnimation* Animation;
    // Watches the component's _lifetime: once that has expired, Animation dangles and must not be
    // used.
    std::weak_ptr<int> Alive;
    // EndFlights is private, so Run supplies a lambda written where it has access. It is noexcept
    // because it runs in a destructor, possibly while an exception unwinds.
    void (*End)(ClassicWinAnimation*) noexcept;
    ~EndScope()
    {
        if (!Alive.expired())
        {
            End(Animation);
        }
    }
};

// Gives a pile's pooled list back when the pile is done, also when a skip ends Play inside it.
struct ListScope
{
    PList<Cards::ICardFacade*>& Cards;
    ~ListScope() { Cards.Dispose(); }
};

// Records an object and everything below it, parents before children. It appends without clearing,
// so entries of cards sent earlier stay in the list.
void CollectLayers(Engine::Scene::GameObject& object,
                   std::vector<std::pair<Engine::Scene::GameObject*, int>>& out)
{
    out.emplace_back(&object, object.Layer());
    for (Engine::Scene::Transform* child : object.GetTransform().Children())
    {
        CollectLayers(child->GetGameObject(), out);
    }
}
} // namespace

// A null material is replaced by a TrailMaterial, so OnLateUpdate can dereference _material
// without a check.
ClassicWinAnimation::ClassicWinAnimation(Settings settings, Engine::UI::RawImage& rawImage,
                                         Engine::Rendering::Camera& overlayCamera,
                                         std::unique_ptr<Engine::Rendering::IBlitMaterial> material,
                                         Engine::Rendering::IGraphics* graphics)
    : _settings(std::move(settings)), _rawImage(&rawImage), _overlayCamera(&overlayCamera),
      _material(material ? std::move(material) : std::make_unique<TrailMaterial>()), _graphics(graphics)
{
}

// Has to run before Play, because Send dereferences _tweens. A null camera is tolerated: OnEnabled
// then takes no textures.
void ClassicWinAnimation::Construct(std::shared_ptr<Tween::TweenManager> tweens,
                                    std::shared_ptr<Engine::Rendering::Camera> camera)
{
    _tweens = std::move(tweens);
    _camera = std::move(camera);
}

void ClassicWinAnimation::OnEnabled()
{
    _rawImage->GetGameObject().SetActive(true);
    // The texture ids stay NoTexture on this way out, and OnLateUpdate and ReleaseTextures test
    // for that to do nothing.
    if (_graphics == nullptr || !_camera)
    {
        return;
    }
    const Engine::Rendering::PixelSize size = _camera->PixelSizeOf();
    _cameraTargetTexture = _graphics->GetTemporary(size);
    _finalTexture = _graphics->GetTemporary(size);
    _previousTexture = _graphics->GetTemporary(size);
    // With the same position and orthographic size, a card in the overlay picture lines up with
    // its place on the table.
    _overlayCamera->GetTransform().SetPosition(_camera->GetTransform().Position());
    _overlayCamera->SetOrthographicSize(_camera->OrthographicSize());
    _overlayCamera->SetTargetTexture(_cameraTargetTexture, size);
    _shown = _finalTexture;
    _rawImage->SetTexture(_shown);
}

void ClassicWinAnimation::OnLateUpdate()
{
    if (_graphics == nullptr || _cameraTargetTexture == Engine::Rendering::NoTexture)
    {
        return;
    }
    // The camera draws first because the blit below reads its picture.
    _graphics->RenderCamera(*_overlayCamera);
    // The pass reads the result of the frame before and writes the other texture.
    std::swap(_finalTexture, _previousTexture);
    // After the swap _previousTexture holds the last result. If the last frame wrote A, this one
    // reads A and writes B, and the next reads B and writes A; a pass never reads the texture it
    // is writing.
    _graphics->SetGlobalTexture(TrailMaterial::DestinationName, _previousTexture);
    _graphics->Blit(_cameraTargetTexture, _finalTexture, *_material);
    // The newest result is in a different texture each frame, so the raw image has to be pointed
    // at it again.
    _shown = _finalTexture;
    _rawImage->SetTexture(_shown);
}

void ClassicWinAnimation::OnDisabled()
{
    // The raw image lets go of its texture before ReleaseTextures hands it back.
    _rawImage->SetTexture(Engine::Rendering::NoTexture);
    _rawImage->GetGameObject().SetActive(false);
    ReleaseTextures();
}

void ClassicWinAnimation::ReleaseTextures() noexcept
{
    _shown = Engine::Rendering::NoTexture;
    if (_graphics == nullptr || _cameraTargetTexture == Engine::Rendering::NoTexture)
    {
        return;
    }
    // The function is noexcept, so an exception let out of here would end the program. The ids are
    // cleared below in either case, which makes a second call return early.
    try
    {
        _overlayCamera->SetTargetTexture(Engine::Rendering::NoTexture, {});
        _graphics->SetGlobalTexture(TrailMaterial::DestinationName, Engine::Rendering::NoTexture);
        _graphics->ReleaseTemporary(_cameraTargetTexture);
        _graphics->ReleaseTemporary(_finalTexture);
        _graphics->ReleaseTemporary(_previousTexture);
    }
    catch (...)
    {
    }
    _cameraTargetTexture = _finalTexture = _previousTexture = Engine::Rendering::NoTexture;
}

Async::Task<> ClassicWinAnimation::Play(ITableView& tableView, Async::CancellationToken skipAnimationToken)
{
    return Run(this, _lifetime, &tableView, std::move(skipAnimationToken));
}

// Static, with the lifetime passed as a weak pointer, so that the coroutine can find out after a
// wait whether self still exists before it uses it.
Async::Task<> ClassicWinAnimation::Run(ClassicWinAnimation* self, std::weak_ptr<int> alive,
                                       ITableView* tableView, Async::CancellationToken skipAnimationToken)
{
    self->GetGameObject().SetActive(true);
    const EndScope end{self, alive,
                       [](ClassicWinAnimation* animation) noexcept
                       {
                           animation->EndFlights();
                           animation->GetGameObject().SetActive(false);
                       }};
    std::vector<Piles::IPileFacade*> foundations(tableView->FoundationPiles().begin(),
                                                 tableView->FoundationPiles().end());
    // Sorting by Id makes the order of departure independent of the order in which the table lists
    // its piles; piles with equal Ids keep their listed order.
    std::stable_sort(foundations.begin(), foundations.end(),
                     [](Piles::IPileFacade* a, Piles::IPileFacade* b)
                     { return a->View().Id().Id < b->View().Id().Id; });
    for (Piles::IPileFacade* pile : foundations)
    {
        const ListScope cards{pile->View().GetAllCards()};
        // The top card is last in the list, so the walk runs backwards.
        for (auto card = cards.Cards.rbegin(); card != cards.Cards.rend(); ++card)
        {
            Cards::ICardFacade* sent = *card;
            sent->View().SetVisible(true);
            self->Send(sent->View().Transform().GetGameObject());
            Async::Task<> pause = ::Extensions::TaskFlowHelper::Delay(
                std::chrono::duration<double>(CardInterval), skipAnimationToken);
            co_await std::move(pause);
            // The component may have been destroyed during the pause, and the next Send would go
            // through self.
            if (alive.expired())
            {
                co_return;
            }
        }
    }
    // The last card has already had its 0.5 s pause, so 1.5 s of its 2 s flight fall into this
    // wait. The object stays active throughout, which keeps the trails on show.
    Async::Task<> rest =
        ::Extensions::TaskFlowHelper::Delay(std::chrono::duration<double>(EndWait), skipAnimationToken);
    co_await std::move(rest);
}

void ClassicWinAnimation::Send(Engine::Scene::GameObject& card)
{
    Engine::Scene::Transform& root = card.GetTransform();
    Engine::Scene::Scene& scene = GetGameObject().GetScene();
    Engine::Scene::GameObject& path = scene.CreateObject("WinPath", &GetTransform());
    path.GetTransform().SetPosition(root.Position());
    std::vector<Engine::Math::Vector3> waypoints;
    waypoints.reserve(_settings.Path.Waypoints.size());
    for (const Engine::Math::Vector3& waypoint : _settings.Path.Waypoints)
    {
        // Turns the waypoint from an offset into a world position. With the path copy at {3, 0,
        // 0}, neither turned nor scaled, {1, 2, 0} becomes {4, 2, 0}.
        waypoints.push_back(path.GetTransform().TransformPoint(waypoint));
    }

    // Marks where this card's entries begin. The old layers are collected before any is changed,
    // since EndFlights restores what is recorded here.
    const std::size_t first = _layers.size();
    CollectLayers(card, _layers);
    const int animationLayer = Constants::LayerMasks::CardsAnimation();
    for (std::size_t i = first; i < _layers.size(); ++i)
    {
        _layers[i].first->SetLayer(animationLayer);
    }

    Engine::Scene::GameObject* copy = &path;
    Tween::Tweener motion =
        Engine::Tween::TweenPath(*_tweens, root, waypoints, PathDuration,
                                 {.Type = _settings.Path.Type, .Mode = Tween::PathMode::Sidescroller2D});
    // A flight that runs to its end removes its own path copy; one that is cut short leaves that
    // to EndFlights. The scene is captured by reference and has to outlive the motion.
    motion.OnComplete([&scene, copy] { scene.Destroy(*copy); });
    _flights.push_back({motion, copy});
}

void ClassicWinAnimation::EndFlights() noexcept
{
    Engine::Scene::Scene& scene = GetGameObject().GetScene();
    for (Flight& flight : _flights)
    {
        // An inactive motion has completed and its callback has destroyed the copy, so destroying
        // it here as well would touch a dead object.
        if (flight.Motion.IsActive())
        {
            flight.Motion.Kill();
            scene.Destroy(*flight.Path);
        }
    }
    _flights.clear();
    for (const auto& [object, layer] : _layers)
    {
        object->SetLayer(layer);
    }
    // Emptied so that the next Play does not put back layers from this one.
    _layers.clear();
}
} // namespace Vantrel::Game::WinAnimations
