/*
 * Fits scene objects to the device and its layout: UI anchors to the safe area, the camera to a
 * world box, the drag threshold to the screen density, and object positions to a UI anchor or a
 * sorting layer. The components share no state. CameraBoundsFit keeps the parts it finds in
 * OnCreated, so that must run before Fit.
 */
#include "Game/Constants/EngineLayers.h"
#include "Game/Extensions/ComponentExtensions.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "Game/Utils/AnchorPosition.h"
#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/DynamicDragThreshold.h"
#include "Game/Utils/PhysicsSortingLayer.h"
#include "Game/Utils/SafeArea.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/EventSystem.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "runtime/Async/Waits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vantrel::Game::Utils
{
using Extensions::ComponentExtensions;

void SafeArea::ApplySafeArea()
{
    auto& rect = ComponentExtensions::Beside<Engine::UI::RectTransform>(*this, "RectTransform");
    const bool indents = !_settings.OnlyIOSIndent ||
                         _application->Platform() == Engine::Platform::RuntimePlatform::IPhonePlayer;
    // A factor of 1 keeps the full inset, and a smaller one lets the UI reach into it.
    const float bottomFactor = indents ? _settings.BottomSafeZoneIndent : 1.0f;
    const float topFactor = indents ? _settings.TopSafeZoneIndent : 1.0f;

    const Engine::Math::Rect safe = _screen->SafeArea();
    const auto width = static_cast<float>(_screen->Width());
    const auto height = static_cast<float>(_screen->Height());
    const float bottomInset = safe.y;
    const float topInset = height - (safe.y + safe.height);
    // Insets become fractions of the screen. At height 2000 with a safe area from 100 to 1800, the
    // insets are 100 below and 200 above; factors of 0.5 give anchors at 0.025 and 0.95.
    const Engine::Math::Vector2 min{safe.x / width,
                                    _settings.IsOnlyTopSafeArea ? 0.0f : bottomInset * bottomFactor / height};
    const Engine::Math::Vector2 max{(safe.x + safe.width) / width,
                                    _settings.IsOnlyBottomSafeArea ? 1.0f
                                                                   : 1.0f - topInset * topFactor / height};
    rect.SetAnchors(min, max);
}

void CameraBoundsFit::OnCreated()
{
    _camera = &ComponentExtensions::Beside<Engine::Rendering::Camera>(*this, "camera");
    _collider = &ComponentExtensions::Beside<Engine::Events::BoxCollider2D>(*this, "collider");
}

void CameraBoundsFit::Fit()
{
    Engine::Scene::Transform& transform = GetTransform();
    const Engine::Math::Vector3 position = transform.Position();
    // The camera keeps its own z, so only its place in the plane changes.
    transform.SetPosition({_collider->Offset().x, _collider->Offset().y, position.z});
    const Engine::Math::Rect bounds = _collider->WorldBounds();
    const float boxAspect = bounds.width / bounds.height;
    const float screenAspect = static_cast<float>(_screen->Width()) / static_cast<float>(_screen->Height());
    const float halfHeight = bounds.height / 2.0f;
    // The orthographic size is half the visible height. A box 10 wide and 20 high on a screen of
    // aspect 0.4 gets 10 * 0.5 / 0.4 = 12.5, which shows 25 by 10, the full width.
    _camera->SetOrthographicSize(screenAspect >= boxAspect ? halfHeight
                                                           : halfHeight * boxAspect / screenAspect);
}

void DynamicDragThreshold::OnStarted()
{
    const float threshold = _events->DragThreshold();
    const float dpi = _screen->Dpi();
    // Without a usable density the threshold stays as it is.
    if (dpi <= 0.0f)
    {
        return;
    }
    // Scaling only raises the threshold: from 10, twice the reference density gives 20, while half
    // would give 5 and keeps 10. It starts from the current value, so a second run would scale the
    // scaled one.
    _events->SetDragThreshold(std::max(threshold, std::trunc(dpi * threshold / ReferenceDpi)));
}

void AnchorPosition::UpdatePosition()
{
    const auto& collider = ComponentExtensions::Beside<Engine::Events::BoxCollider2D>(*this, "collider");
    const Engine::Math::Vector3 anchor = _anchorTransform->Position();
    const float halfHeight = collider.WorldBounds().height / 2.0f;
    const float z = GetTransform().Position().z;
    // With the collider centred on its object, an anchor at y 5 and a height of 2 put the object
    // at 4 and its top edge at 5.
    GetTransform().SetPosition({anchor.x, anchor.y - halfHeight, z});
}

void AnchorPosition::OnStarted()
{
    UpdatePosition();
    // Once the frame has laid the UI out, the anchor is where it stays.
    [](AnchorPosition* self, Async::CancellationToken destroyed) -> Async::Task<>
    {
        // Both values are parameters because the coroutine frame holds those; captures would sit
        // in the temporary lambda, which is gone when this resumes.
        co_await Async::Yield(Async::FramePhase::EndOfFrame, destroyed);
        self->UpdatePosition();
    }(this, DestroyToken())
                                                                        .Forget();
}

void PhysicsSortingLayer::OnStarted()
{
    const int id = Constants::EngineLayers::Sorting().IdOf(_sortingLayer);
    // A negative id means the name is unknown, which stops here rather than yielding a z from a
    // bad id.
    if (id < 0)
    {
        throw Constants::MissingLayerError("The sorting layer \"" + _sortingLayer + "\" is not defined");
    }
    const Engine::Math::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, Helpers::SortingOrderHelper::GetLayerZ(id, _order)});
}
} // namespace Vantrel::Game::Utils
