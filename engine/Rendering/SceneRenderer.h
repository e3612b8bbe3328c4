#pragma once

// Draws a scene through its cameras. Each frame it is asked, it does nothing at all unless the
// scene changed since the last frame drawn (a transform, an active flag, a renderer's look, a
// camera or a texture drawn through IGraphics). When something changed it builds the frame's draw
// list, compares it item by item with the last frame's, and redraws and presents only the
// rectangle around what differs: an item that appeared, vanished, changed or moved in the drawing
// order relative to the others. The drawing order (a walk of the whole scene) is kept from frame
// to frame and made again only when the scene's structure or the sorting layers changed, so a
// frame in which things only move or change colour walks nothing.
//
// Drawing order: renderers sorted by SortKey (sorting layers, orders, sorting groups and canvases
// as units, then the depth-first walk). Screen cameras (no target texture) draw in order of
// depth; the first clears to its background colour. A camera draws only objects on the layers of
// its culling mask.
//
// An overlay (the developer tools) may be drawn over the scene: while it is active, every frame is
// drawn whole, the overlay on top, and the frame after it goes inactive is drawn whole again.
//
// The scene, device, layers and rasteriser must outlive the renderer.

#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/DrawOrder.h"
#include "engine/Rendering/IGraphics.h"
#include "engine/Rendering/IRenderDevice.h"
#include "engine/Rendering/SortKey.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Overlay
{
class IOverlayRenderer;
}
namespace Engine::Scene
{
class GameObject;
class Scene;
} // namespace Engine::Scene

namespace Engine::Rendering
{
class Camera;
class ITextRasterizer;
class Renderer;
class SortingLayers;

struct FrameStats
{
    bool Drawn = false;
    PixelRect Damage;
    int Items = 0; // items in the frame's list
    DrawStats Device;
};

class SceneRenderer final : public IGraphics
{
  public:
    SceneRenderer(Scene::Scene& scene, IRenderDevice& device, const SortingLayers& layers,
                  ITextRasterizer* text = nullptr);
    ~SceneRenderer() override;

    // Draws the frame if anything changed; true when pixels were drawn.
    bool RenderFrame();
    // The whole screen is drawn again at the next frame (window exposed).
    void Invalidate() noexcept { _invalid = true; }
    // The device's screen has a new size.
    void OnScreenResized();
    // The overlay drawn over every frame while it is active; null for none. It must outlive its use.
    void SetOverlay(Overlay::IOverlayRenderer* overlay) noexcept { _overlay = overlay; }
    const FrameStats& LastFrame() const noexcept { return _lastFrame; }

    // The current frame's pixels, drawn first if anything changed.
    Image Screenshot();

    // Screen cameras (no target texture) in order of depth.
    std::vector<Camera*> ScreenCameras();

    TextureId GetTemporary(PixelSize size) override;
    void ReleaseTemporary(TextureId texture) override;
    void RenderCamera(Camera& camera) override;
    void Blit(TextureId source, TextureId destination, IBlitMaterial& material) override;
    void SetGlobalTexture(std::string name, TextureId texture) override;
    TextureId GlobalTexture(std::string_view name) const override;

  private:
    // One item of a drawn frame, as the next frame compares it.
    struct Drawn
    {
        DrawKey Key;
        std::size_t Index = 0; // position in its frame's list
        std::uint64_t Hash = 0;
        PixelRect Bounds;
    };

    void Build(const std::vector<Drawable>& drawables, Camera& camera, std::uint32_t viewIndex,
               DrawList& list);
    PixelRect Diff(const DrawList& list);
    void WalkIfChanged();

    Scene::Scene& _scene;
    IRenderDevice& _device;
    const SortingLayers& _layers;
    ITextRasterizer* _text;

    std::uint64_t _drawnRevision = 0;
    std::uint64_t _graphicsRevision = 1;
    std::uint64_t _drawnGraphicsRevision = 0;
    bool _invalid = true;
    Overlay::IOverlayRenderer* _overlay = nullptr;
    bool _overlayDrawn = false;
    DrawList _list;
    std::vector<Drawn> _previous; // the last frame's items, by key
    FrameStats _lastFrame;

    // The drawing order and the screen cameras of the last walk.
    std::vector<Drawable> _drawables;
    std::vector<Camera*> _screenCameras;
    bool _walked = false;
    std::uint64_t _walkedStructure = 0;
    std::uint64_t _walkedLayers = 0;

    // Scratch of Diff, kept for its storage.
    std::vector<Drawn> _current;
    std::vector<bool> _matched;
    std::vector<std::pair<std::size_t, const DrawItem*>> _unchanged;
    std::vector<std::size_t> _tails;
    std::vector<std::ptrdiff_t> _tailAt;
    std::vector<std::ptrdiff_t> _link;
    std::vector<bool> _inOrder;

    std::multimap<std::pair<int, int>, TextureId> _freeTemporaries;
    std::unordered_map<TextureId, PixelSize> _usedTemporaries;
    std::map<std::string, TextureId, std::less<>> _globals;
};
} // namespace Engine::Rendering
