#include "engine/Rendering/SceneRenderer.h"

#include "engine/Overlay/IOverlayRenderer.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/IBlitMaterial.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Rendering
{
SceneRenderer::SceneRenderer(Scene::Scene& scene, IRenderDevice& device, const SortingLayers& layers,
                             ITextRasterizer* text)
    : _scene(scene), _device(device), _layers(layers), _text(text)
{
}

SceneRenderer::~SceneRenderer()
{
    for (const auto& [size, texture] : _freeTemporaries)
        _device.DestroyTexture(texture);
    for (const auto& [texture, size] : _usedTemporaries)
        _device.DestroyTexture(texture);
}

std::vector<Camera*> SceneRenderer::ScreenCameras()
{
    std::vector<Camera*> cameras;
    CollectDrawables(_scene, _layers, &cameras);
    std::erase_if(cameras, [](Camera* camera) { return camera->TargetTexture() != NoTexture; });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

void SceneRenderer::Build(const std::vector<Drawable>& drawables, Camera& camera, int cameraIndex,
                          DrawList& list)
{
    const OrthographicView view = camera.View();
    RenderContext context{list, view.WorldToScreen(), view.PixelsPerUnit(), _device, _text, 0};
    for (const Drawable& drawable : drawables)
    {
        if (!camera.CullingMask().Contains(drawable.ObjectLayer))
            continue;
        const std::size_t before = list.Items().size();
        const auto base =
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(drawable.Target)) * 64u +
            static_cast<std::uint64_t>(cameraIndex) * 8u;
        context.Owner = base;
        drawable.Target->AppendDraw(context);
        // Renderers that add several items get one owner each, in the order they added them.
        auto& items = const_cast<std::vector<DrawItem>&>(list.Items());
        for (std::size_t i = before; i < items.size(); ++i)
            items[i].Owner = base + (i - before);
    }
}

PixelRect SceneRenderer::Diff(const DrawList& list)
{
    PixelRect damage;
    std::unordered_map<std::uint64_t, std::pair<std::size_t, Previous>> current;
    current.reserve(list.Items().size());
    // Old positions of the items that stayed the same, in the new order: the ones outside their
    // longest rising run changed places with something and are redrawn.
    std::vector<std::pair<std::size_t, const DrawItem*>> unchanged;
    for (std::size_t i = 0; i < list.Items().size(); ++i)
    {
        const DrawItem& item = list.Items()[i];
        current.emplace(item.Owner, std::make_pair(i, Previous{item.Hash, item.Bounds}));
        const auto old = _previous.find(item.Owner);
        if (old == _previous.end())
            damage = damage.Union(item.Bounds);
        else if (old->second.second.Hash != item.Hash)
            damage = damage.Union(item.Bounds).Union(old->second.second.Bounds);
        else
            unchanged.emplace_back(old->second.first, &item);
    }
    for (const auto& [owner, old] : _previous)
        if (!current.contains(owner))
            damage = damage.Union(old.second.Bounds);

    // Longest increasing subsequence of old positions (patience sorting with back links).
    std::vector<std::size_t> tails;
    std::vector<std::ptrdiff_t> tailAt, link(unchanged.size(), -1);
    for (std::size_t i = 0; i < unchanged.size(); ++i)
    {
        const std::size_t value = unchanged[i].first;
        const auto at = std::lower_bound(tails.begin(), tails.end(), value) - tails.begin();
        if (at > 0)
            link[i] = tailAt[static_cast<std::size_t>(at - 1)];
        if (static_cast<std::size_t>(at) == tails.size())
        {
            tails.push_back(value);
            tailAt.push_back(static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            tails[static_cast<std::size_t>(at)] = value;
            tailAt[static_cast<std::size_t>(at)] = static_cast<std::ptrdiff_t>(i);
        }
    }
    std::vector<bool> inOrder(unchanged.size(), false);
    for (std::ptrdiff_t i = tailAt.empty() ? -1 : tailAt.back(); i >= 0;
         i = link[static_cast<std::size_t>(i)])
        inOrder[static_cast<std::size_t>(i)] = true;
    for (std::size_t i = 0; i < unchanged.size(); ++i)
        if (!inOrder[i])
            damage = damage.Union(unchanged[i].second->Bounds);

    _previous = std::move(current);
    return damage;
}

bool SceneRenderer::RenderFrame()
{
    const PixelSize screen = _device.ScreenSize();
    const bool overlay = _overlay != nullptr && _overlay->IsActive();
    // What the overlay covered is drawn again once it is gone.
    _invalid = _invalid || overlay || _overlayDrawn;
    _overlayDrawn = overlay;
    if (!_invalid && _scene.Revision() == _drawnRevision && _graphicsRevision == _drawnGraphicsRevision)
    {
        _lastFrame = {};
        return false;
    }

    std::vector<Camera*> cameras;
    const std::vector<Drawable> drawables = CollectDrawables(_scene, _layers, &cameras);
    std::erase_if(cameras, [](Camera* camera) { return camera->TargetTexture() != NoTexture; });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    _drawnRevision = _scene.Revision();
    _drawnGraphicsRevision = _graphicsRevision;

    _list.Clear();
    for (std::size_t i = 0; i < cameras.size(); ++i)
        Build(drawables, *cameras[i], static_cast<int>(i), _list);

    const PixelRect full{0, 0, screen.W, screen.H};
    PixelRect damage = Diff(_list);
    if (_invalid)
        damage = full;
    _invalid = false;
    damage = damage.Intersection(full);

    _lastFrame = {};
    _lastFrame.Items = static_cast<int>(_list.Items().size());
    if (damage.IsEmpty())
        return false;
    const Color background = cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor();
    _device.Draw(NoTexture, _list, damage, background);
    if (overlay)
    {
        _overlay->Render();
    }
    _device.Present(damage);
    _lastFrame.Drawn = true;
    _lastFrame.Damage = damage;
    _lastFrame.Device = _device.LastDrawStats();
    return true;
}

void SceneRenderer::OnScreenResized()
{
    _invalid = true;
    _previous.clear();
}

Image SceneRenderer::Screenshot()
{
    RenderFrame();
    const PixelSize screen = _device.ScreenSize();
    return _device.ReadPixels(NoTexture, {0, 0, screen.W, screen.H});
}

TextureId SceneRenderer::GetTemporary(PixelSize size)
{
    if (size.W <= 0 || size.H <= 0)
        throw std::invalid_argument("a temporary render texture needs a positive size");
    TextureId texture;
    const auto it = _freeTemporaries.find({size.W, size.H});
    if (it != _freeTemporaries.end())
    {
        texture = it->second;
        _freeTemporaries.erase(it);
        DrawList empty;
        _device.Draw(texture, empty, {0, 0, size.W, size.H}, Color::Clear());
    }
    else
    {
        texture = _device.CreateRenderTarget(size);
    }
    _usedTemporaries.emplace(texture, size);
    return texture;
}

void SceneRenderer::ReleaseTemporary(TextureId texture)
{
    const auto it = _usedTemporaries.find(texture);
    if (it == _usedTemporaries.end())
        throw std::invalid_argument("texture " + std::to_string(texture) + " is not a temporary in use");
    _freeTemporaries.emplace(std::make_pair(it->second.W, it->second.H), texture);
    _usedTemporaries.erase(it);
    for (auto global = _globals.begin(); global != _globals.end();)
        global = global->second == texture ? _globals.erase(global) : std::next(global);
}

void SceneRenderer::RenderCamera(Camera& camera)
{
    const std::vector<Drawable> drawables = CollectDrawables(_scene, _layers);
    DrawList list;
    const TextureId target = camera.TargetTexture();
    Build(drawables, camera, 7, list);
    const PixelSize size = camera.PixelSizeOf();
    _device.Draw(target, list, {0, 0, size.W, size.H}, camera.BackgroundColor());
    ++_graphicsRevision;
    if (target == NoTexture)
        _invalid = true;
}

void SceneRenderer::Blit(TextureId source, TextureId destination, IBlitMaterial& material)
{
    const PixelSize size = _device.TextureSize(source);
    if (_device.TextureSize(destination) != size)
        throw std::invalid_argument("Blit needs a source and a destination of the same size");
    const Image sourcePixels = _device.ReadPixels(source, {0, 0, size.W, size.H});
    Image destinationPixels = _device.ReadPixels(destination, {0, 0, size.W, size.H});
    std::map<std::string, Image> globals;
    for (const std::string& name : material.GlobalTextureNames())
    {
        const TextureId global = GlobalTexture(name);
        if (global == NoTexture)
            continue;
        const PixelSize globalSize = _device.TextureSize(global);
        globals.emplace(name, global == destination
                                  ? destinationPixels
                                  : _device.ReadPixels(global, {0, 0, globalSize.W, globalSize.H}));
    }
    material.Apply(sourcePixels, destinationPixels, globals);
    _device.UpdateTexture(destination, destinationPixels);
    ++_graphicsRevision;
}

void SceneRenderer::SetGlobalTexture(std::string name, TextureId texture)
{
    if (texture == NoTexture)
        _globals.erase(name);
    else
        _globals[std::move(name)] = texture;
}

TextureId SceneRenderer::GlobalTexture(std::string_view name) const
{
    const auto it = _globals.find(name);
    return it == _globals.end() ? NoTexture : it->second;
}
} // namespace Engine::Rendering
