#pragma once

// Text with SDL_ttf and the DejaVu Sans family (regular, bold, oblique, bold oblique), fonts opened
// once per pixel size and style. Needs a live SdlSession.

#include "engine/Rendering/ITextRasterizer.h"

#include <filesystem>
#include <map>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Backends::Sdl
{
class SdlTextRasterizer final : public Rendering::ITextRasterizer
{
  public:
    // Throws SdlError when the regular face cannot be opened.
    explicit SdlTextRasterizer(std::filesystem::path fontDirectory = "/usr/share/fonts/truetype/dejavu");
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;
    ~SdlTextRasterizer() override;

    Rendering::Image Render(const std::vector<Rendering::TextRun>& runs, float sizePixels,
                            Rendering::TextAlignment alignment) override;

  private:
    TTF_Font* Font(int pixels, bool bold, bool italic);

    std::filesystem::path _directory;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> _fonts;
};
} // namespace Engine::Backends::Sdl
