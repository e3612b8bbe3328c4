#pragma once

// The render device on SDL's software rasteriser. In a window the screen is the window's own
// surface (shared with the display server, never uploaded to a GL texture): drawing goes straight
// there and Present pushes only the damaged rectangle to the display. Offscreen the screen is a
// render target, there is no window and Present does nothing, so tests and benchmarks draw and read
// pixels without a display.
// Items whose quads are upright rectangles (DrawItem::Upright: sprites not turned out of the
// screen's plane, text, images) are drawn as plain copies of their texture's rectangle; only turned
// ones go through the rasteriser's triangles. A copy at another size than its source is scaled the
// way the rasteriser scales it; for a redraw of part of the screen the scaled picture is kept (up
// to ScaledCopyBudget bytes, dropped when unused for 30 draws or when its texture changes), so a
// card that is drawn again and again while another moves over it is scaled once.
// Needs a live SdlSession; textures belong to the device and die with it.

#include "engine/Rendering/IRenderDevice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine::Backends::Sdl
{
class SdlRenderDevice final : public Rendering::IRenderDevice
{
  public:
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(Rendering::PixelSize size);
    // A resizable, high-dpi aware window.
    static std::unique_ptr<SdlRenderDevice> CreateWindowed(const std::string& title,
                                                           Rendering::PixelSize size);

    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;
    ~SdlRenderDevice() override;

    SDL_Window* Window() const noexcept { return _window; }
    // For drawing that goes to SDL directly (the developer overlay): the renderer, set to draw into the
    // screen without a clip.
    SDL_Renderer* TargetScreen();
    // Adopts a new screen size (the window was resized). The screen's contents are lost: the
    // caller draws everything again.
    void Resize(Rendering::PixelSize size);

    Rendering::PixelSize ScreenSize() const override { return _screenSize; }
    Rendering::TextureId LoadTexture(const std::filesystem::path& file) override;
    Rendering::TextureId CreateTexture(const Rendering::Image& pixels) override;
    Rendering::TextureId CreateRenderTarget(Rendering::PixelSize size) override;
    void UpdateTexture(Rendering::TextureId texture, const Rendering::Image& pixels) override;
    void DestroyTexture(Rendering::TextureId texture) override;
    Rendering::PixelSize TextureSize(Rendering::TextureId texture) const override;
    std::uint64_t TextureVersion(Rendering::TextureId texture) const override;
    void Draw(Rendering::TextureId target, const Rendering::DrawList& list, const Rendering::PixelRect& clip,
              std::optional<Rendering::Color> clear) override;
    Rendering::Image ReadPixels(Rendering::TextureId target, const Rendering::PixelRect& area) override;
    void Present(const Rendering::PixelRect& damage) override;
    Rendering::DrawStats LastDrawStats() const override { return _stats; }

    static constexpr std::size_t ScaledCopyBudget = 2u << 20;
    // Bytes held by kept scaled copies.
    std::size_t ScaledCopyBytes() const noexcept { return _scaledBytes; }

  private:
    struct TextureEntry
    {
        SDL_Texture* Texture = nullptr;
        Rendering::PixelSize Size;
        std::uint64_t Version = 1;
        bool IsTarget = false;
    };

    // Where a quad's copy comes from (texels of its texture) and goes to (whole pixels).
    struct CopyRects
    {
        int SourceX = 0, SourceY = 0, SourceW = 0, SourceH = 0;
        int X = 0, Y = 0, W = 0, H = 0;

        bool IsScaled() const noexcept { return SourceW != W || SourceH != H; }
    };

    struct ScaledKey
    {
        Rendering::TextureId Source = Rendering::NoTexture;
        std::uint64_t Version = 0;
        int X = 0, Y = 0, W = 0, H = 0;
        int TargetW = 0, TargetH = 0;

        friend bool operator==(const ScaledKey&, const ScaledKey&) noexcept = default;
    };
    struct ScaledKeyHash
    {
        std::size_t operator()(const ScaledKey& key) const noexcept;
    };
    struct ScaledCopy
    {
        SDL_Texture* Texture = nullptr;
        std::uint64_t LastUsed = 0;
        std::size_t Bytes = 0;
    };

    SdlRenderDevice(SDL_Window* window, Rendering::PixelSize size);
    static void Upload(SDL_Texture* texture, const Rendering::Image& pixels);
    static CopyRects RectsOf(const Rendering::UprightQuad& quad, Rendering::PixelSize textureSize) noexcept;
    static ScaledKey KeyOf(Rendering::TextureId texture, const TextureEntry& entry,
                           const CopyRects& rects) noexcept;
    // Makes the kept scaled copies that this draw's copies need (before the draw sets its target).
    void PrepareScaledCopies(const Rendering::DrawList& list, const Rendering::PixelRect& area);
    // Draws the visible part of a scaled copy that the clip cuts to less than a texel; false when the
    // copy is left to the rasteriser (wholly visible, or cut to whole texels).
    bool CopyClippedStretch(SDL_Texture* source, const CopyRects& rects) noexcept;
    void DropScaledCopies(Rendering::TextureId source);
    void TrimScaledCopies();
    void Copy(Rendering::TextureId texture, Rendering::BlendMode blend, const Rendering::UprightQuad& quad);
    const TextureEntry& Entry(Rendering::TextureId texture) const;
    Rendering::TextureId Adopt(SDL_Texture* texture, Rendering::PixelSize size, bool isTarget);
    SDL_Texture* TargetTexture(Rendering::TextureId target);

    SDL_Window* _window = nullptr;
    SDL_Surface* _dummySurface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _screen = nullptr; // offscreen only; in a window the renderer's default target

    Rendering::PixelSize _screenSize;
    std::unordered_map<Rendering::TextureId, TextureEntry> _textures;
    Rendering::TextureId _nextId = 1;
    std::vector<int> _batchIndices;
    Rendering::DrawStats _stats;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> _scaled;
    std::size_t _scaledBytes = 0;
    std::uint64_t _draws = 0;
    // The rectangle the running Draw is clipped to.
    Rendering::PixelRect _clip;
};
} // namespace Engine::Backends::Sdl
