#pragma once

// A text label: UTF-8 text with the simple rich-text tags (RichText.h), a font size in world units,
// a colour that tints it, and a horizontal alignment within its rectangle (vertically centred).
// The text is rasterised at the pixel size it is shown at, once per change of text or size; the
// texture belongs to the device it was drawn with, which must outlive the label.

#include "engine/Rendering/ITextRasterizer.h"
#include "engine/Rendering/TextureId.h"
#include "engine/UI/Graphic.h"

#include <string>

namespace Engine::Rendering
{
class IRenderDevice;
}

namespace Engine::UI
{
class Text : public Graphic
{
  public:
    ~Text() override;

    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text);
    float FontSize() const noexcept { return _fontSize; }
    void SetFontSize(float size);
    Rendering::TextAlignment Alignment() const noexcept { return _alignment; }
    void SetAlignment(Rendering::TextAlignment alignment);
    bool IsRichText() const noexcept { return _richText; }
    void SetRichText(bool value);

    void AppendDraw(Rendering::RenderContext& context) override;

  private:
    void Release();

    std::string _text;
    float _fontSize = 0.3f;
    Rendering::TextAlignment _alignment = Rendering::TextAlignment::Center;
    bool _richText = true;

    Rendering::IRenderDevice* _device = nullptr;
    Rendering::TextureId _texture = Rendering::NoTexture;
    Rendering::PixelSize _textureSize;
    std::string _drawnText;
    float _drawnPixels = 0.0f;
    bool _dirty = true;
};
} // namespace Engine::UI
