/*
 * Draws a scene to the screen by repainting just the rectangle that differs from the last frame. A
 * cached walk supplies drawables and cameras, each camera appends its items to one list, and
 * comparing that list with the previous frame's table yields the damage to draw and present.
 * Revision counters let an unchanged frame stop before any of this. Temporary textures, cameras
 * drawn on demand and blits work beside that path and raise the graphics revision when they change
 * pixels, so that the next frame is built again.
 */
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

// Temporaries still in use are destroyed too, so their ids end with this object, and the device
// must outlive it.
SceneRenderer::~SceneRenderer()
{
    for (const auto& [size, texture] : _freeTemporaries)
        _device.DestroyTexture(texture);
    for (const auto& [texture, size] : _usedTemporaries)
        _device.DestroyTexture(texture);
}

// Refreshes the cached drawables and screen cameras when the scene's structure or the sorting
// layers changed; otherwise the last walk is reused.
void SceneRenderer::WalkIfChanged()
{
    if (_walked && _scene.StructureRevision() == _walkedStructure && _layers.Revision() == _walkedLayers)
        return;
    _screenCameras.clear();
    _drawables = CollectDrawables(_scene, _layers, &_screenCameras);
    // Cameras with a target texture are left out of the frame; they draw when RenderCamera is
    // called for them.
    std::erase_if(_screenCameras, [](Camera* camera) { return camera->TargetTexture() != NoTexture; });
    // Lower depth comes first and is drawn underneath; the stable sort keeps cameras of equal
    // depth in walk order.
    std::stable_sort(_screenCameras.begin(), _screenCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    _walked = true;
    _walkedStructure = _scene.StructureRevision();
    _walkedLayers = _layers.Revision();
}

std::vector<Camera*> SceneRenderer::ScreenCameras()
{
    WalkIfChanged();
    return _screenCameras;
}

void SceneRenderer::Build(const std::vector<Drawable>& drawables, Camera& camera, std::uint32_t viewIndex,
                          DrawList& list)
{
    const OrthographicView view = camera.View();
    RenderContext context{list, view.WorldToScreen(), view.PixelsPerUnit(), _device, _text, 0};
    for (const Drawable& drawable : drawables)
    {
        if (!camera.CullingMask().Contains(drawable.ObjectLayer))
            continue;
        const std::size_t before = list.Items().size();
        // The renderer's address serves as its identity, which lets Diff find the same renderer's
        // items again in the next frame.
        context.Owner = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(drawable.Target));
        drawable.Target->AppendDraw(context);
        // Only the items appended by this call are tagged. The view index keeps keys apart when
        // two cameras see the same renderer.
        list.TagItems(before, viewIndex);
    }
}

namespace
{
// An order for searching the tables, unrelated to the order of drawing.
bool KeyBefore(const DrawKey& a, const DrawKey& b) noexcept
{
    if (a.Owner != b.Owner)
        return a.Owner < b.Owner;
    if (a.View != b.View)
        return a.View < b.View;
    return a.Part < b.Part;
}
} // namespace

// Returns one rectangle around all that changed since the previous list: items added, removed,
// altered or drawn in a different order. It also makes this list the one to compare with next
// time.
PixelRect SceneRenderer::Diff(const DrawList& list)
{
    PixelRect damage;
    // Sorted tables on both sides: no allocation once they have grown to the frame's size.
    _current.clear();
    for (std::size_t i = 0; i < list.Items().size(); ++i)
    {
        const DrawItem& item = list.Items()[i];
        // The index i keeps the drawing position, which sorting by key would otherwise lose.
        _current.push_back({item.Key, i, item.Hash, item.Bounds});
    }
    std::sort(_current.begin(), _current.end(),
              [](const Drawn& a, const Drawn& b) { return KeyBefore(a.Key, b.Key); });
    _matched.assign(_previous.size(), false);
    // Old positions of the items that stayed the same, in the new order: the ones outside their
    // longest rising run changed places with something and are redrawn.
    _unchanged.clear();
    for (std::size_t i = 0; i < list.Items().size(); ++i)
    {
        const DrawItem& item = list.Items()[i];
        const auto old =
            std::lower_bound(_previous.begin(), _previous.end(), item.Key,
                             [](const Drawn& d, const DrawKey& key) { return KeyBefore(d.Key, key); });
        if (old == _previous.end() || !(old->Key == item.Key))
        {
            // An item without a predecessor only needs its new area painted.
            damage = damage.Union(item.Bounds);
            continue;
        }
        _matched[static_cast<std::size_t>(old - _previous.begin())] = true;
        // An altered item damages both areas: the old one to erase it and the new one to show it.
        if (old->Hash != item.Hash)
            damage = damage.Union(item.Bounds).Union(old->Bounds);
        else
            _unchanged.emplace_back(old->Index, &item);
    }
    // Entries nobody matched have disappeared, so what lies beneath them must be painted again.
    for (std::size_t i = 0; i < _previous.size(); ++i)
        if (!_matched[i])
            damage = damage.Union(_previous[i].Bounds);

    // Longest increasing subsequence of old positions (patience sorting with back links).
    _tails.clear();
    _tailAt.clear();
    _link.assign(_unchanged.size(), -1);
    // _tails[n] is the smallest old position that ends a rising run of n + 1 items, and _link
    // points to the item before. For old positions 2, 0, 1 the run is 0, 1; the item from position
    // 2 now draws first and is the only one damaged.
    for (std::size_t i = 0; i < _unchanged.size(); ++i)
    {
        const std::size_t value = _unchanged[i].first;
        const auto at = std::lower_bound(_tails.begin(), _tails.end(), value) - _tails.begin();
        if (at > 0)
            _link[i] = _tailAt[static_cast<std::size_t>(at - 1)];
        if (static_cast<std::size_t>(at) == _tails.size())
        {
            _tails.push_back(value);
            _tailAt.push_back(static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            _tails[static_cast<std::size_t>(at)] = value;
            _tailAt[static_cast<std::size_t>(at)] = static_cast<std::ptrdiff_t>(i);
        }
    }
    _inOrder.assign(_unchanged.size(), false);
    // Walks the links back from the end of the longest run. Of two items that swapped order, at
    // least one lies outside the run, so its bounds cover their overlap.
    for (std::ptrdiff_t i = _tailAt.empty() ? -1 : _tailAt.back(); i >= 0;
         i = _link[static_cast<std::size_t>(i)])
        _inOrder[static_cast<std::size_t>(i)] = true;
    for (std::size_t i = 0; i < _unchanged.size(); ++i)
        if (!_inOrder[i])
            damage = damage.Union(_unchanged[i].second->Bounds);

    // Keep both tables' storage for the next frame.
    std::swap(_previous, _current);
    return damage;
}

// Returns true only when something was drawn and presented; false leaves the screen as it was.
bool SceneRenderer::RenderFrame()
{
    const PixelSize screen = _device.ScreenSize();
    const bool overlay = _overlay != nullptr && _overlay->IsActive();
    // What the overlay covered is drawn again once it is gone.
    _invalid = _invalid || overlay || _overlayDrawn;
    // An active overlay thus forces a full redraw on each frame, and on one more after it goes.
    _overlayDrawn = overlay;
    if (!_invalid && _scene.Revision() == _drawnRevision && _graphicsRevision == _drawnGraphicsRevision &&
        _layers.Revision() == _walkedLayers)
    {
        _lastFrame = {};
        return false;
    }

    WalkIfChanged();
    const std::vector<Camera*>& cameras = _screenCameras;
    // Noted before Build, so a change made while renderers append their items still leads to
    // another frame.
    _drawnRevision = _scene.Revision();
    _drawnGraphicsRevision = _graphicsRevision;

    _list.Clear();
    for (std::size_t i = 0; i < cameras.size(); ++i)
        Build(_drawables, *cameras[i], static_cast<std::uint32_t>(i), _list);

    const PixelRect full{0, 0, screen.W, screen.H};
    // Diff runs even when the whole screen is due, because it also stores the table for the next
    // comparison.
    PixelRect damage = Diff(_list);
    if (_invalid)
        damage = full;
    _invalid = false;
    // Changes wholly off the screen leave nothing here, and the frame ends without drawing.
    damage = damage.Intersection(full);

    _lastFrame = {};
    _lastFrame.Items = static_cast<int>(_list.Items().size());
    if (damage.IsEmpty())
        return false;
    // The camera with the lowest depth sets the background; without cameras it is black.
    const Color background = cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor();
    _device.Draw(NoTexture, _list, damage, background);
    if (overlay)
    {
        // Comes after the scene and before Present, so that the overlay lies on top in the same
        // shown picture.
        _overlay->Render();
    }
    _device.Present(damage);
    _lastFrame.Drawn = true;
    _lastFrame.Damage = damage;
    _lastFrame.Device = _device.LastDrawStats();
    return true;
}

// Bounds kept from the old size no longer apply, so the table is dropped and the next frame covers
// the full screen.
void SceneRenderer::OnScreenResized()
{
    _invalid = true;
    _previous.clear();
}

Image SceneRenderer::Screenshot()
{
    // Brings the screen up to date first; if nothing changed, the pixels already there are read.
    RenderFrame();
    const PixelSize screen = _device.ScreenSize();
    return _device.ReadPixels(NoTexture, {0, 0, screen.W, screen.H});
}

TextureId SceneRenderer::GetTemporary(PixelSize size)
{
    if (size.W <= 0 || size.H <= 0)
        throw std::invalid_argument("a temporary render texture needs a positive size");
    TextureId texture;
    // Only an exact match in width and height is reused.
    const auto it = _freeTemporaries.find({size.W, size.H});
    if (it != _freeTemporaries.end())
    {
        texture = it->second;
        _freeTemporaries.erase(it);
        DrawList empty;
        // A reused target still holds its last user's pixels.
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
    // A second release of the same texture also throws, as the first removed it from this table.
    const auto it = _usedTemporaries.find(texture);
    if (it == _usedTemporaries.end())
        throw std::invalid_argument("texture " + std::to_string(texture) + " is not a temporary in use");
    _freeTemporaries.emplace(std::make_pair(it->second.W, it->second.H), texture);
    _usedTemporaries.erase(it);
    // Global names for the texture go too, or a material could read what its next user draws.
    for (auto global = _globals.begin(); global != _globals.end();)
        global = global->second == texture ? _globals.erase(global) : std::next(global);
}

void SceneRenderer::RenderCamera(Camera& camera)
{
    WalkIfChanged();
    // A list of its own keeps this draw out of the frame's comparison table.
    DrawList list;
    const TextureId target = camera.TargetTexture();
    Build(_drawables, camera, 0, list);
    const PixelSize size = camera.PixelSizeOf();
    _device.Draw(target, list, {0, 0, size.W, size.H}, camera.BackgroundColor());
    ++_graphicsRevision;
    // The screen no longer matches that table, so the next frame must repaint it all.
    if (target == NoTexture)
        _invalid = true;
}

void SceneRenderer::Blit(TextureId source, TextureId destination, IBlitMaterial& material)
{
    const PixelSize size = _device.TextureSize(source);
    if (_device.TextureSize(destination) != size)
        throw std::invalid_argument("Blit needs a source and a destination of the same size");
    // Both pictures are copies, so the material can write the destination without altering the
    // source, even if both are one texture.
    const Image sourcePixels = _device.ReadPixels(source, {0, 0, size.W, size.H});
    Image destinationPixels = _device.ReadPixels(destination, {0, 0, size.W, size.H});
    std::map<std::string, Image> globals;
    for (const std::string& name : material.GlobalTextureNames())
    {
        const TextureId global = GlobalTexture(name);
        if (global == NoTexture)
            continue;
        const PixelSize globalSize = _device.TextureSize(global);
        // A global that is also the destination reuses the pixels just read; the map holds its own
        // copy, which Apply's writes do not reach.
        globals.emplace(name, global == destination
                                  ? destinationPixels
                                  : _device.ReadPixels(global, {0, 0, globalSize.W, globalSize.H}));
    }
    material.Apply(sourcePixels, destinationPixels, globals);
    _device.UpdateTexture(destination, destinationPixels);
    ++_graphicsRevision;
}

// Names are looked up during Blit, so setting one does not by itself cause a new frame.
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
