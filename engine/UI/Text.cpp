/*
 * Rasterises a label into a texture and draws it aligned in the element's rectangle. The setters
 * for text, font size, alignment and rich text mark the texture stale; AppendDraw rebuilds it when
 * it is stale, or when the device or the pixel size differs from the last build. The graphic's
 * colour is applied while drawing, so changing it needs no new texture.
 */
#include "engine/UI/Text.h"

#include "engine/Rendering/IRenderDevice.h"
#include "engine/Rendering/SpriteMesh.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RichText.h"

#include <cmath>

namespace Engine::UI
{
Text::~Text()
{
    Release();
}

// Resetting the id makes a repeated call harmless. The device pointer stays, so the caller
// replaces it if needed.
void Text::Release()
{
    if (_device != nullptr && _texture != Rendering::NoTexture)
        _device->DestroyTexture(_texture);
    _texture = Rendering::NoTexture;
}

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _dirty = true;
    MarkVisualChanged();
}

void Text::SetFontSize(float size)
{
    _fontSize = size;
    _dirty = true;
    MarkVisualChanged();
}

void Text::SetAlignment(Rendering::TextAlignment alignment)
{
    _alignment = alignment;
    _dirty = true;
    MarkVisualChanged();
}

void Text::SetRichText(bool value)
{
    _richText = value;
    _dirty = true;
    MarkVisualChanged();
}

void Text::AppendDraw(Rendering::RenderContext& context)
{
    if (context.Text == nullptr || _text.empty())
        return;
    const Rendering::Affine2 map = LocalToScreen(context);
    // The determinant is the area scale, so its root is the mean length scale. At 100 pixels per
    // unit it is 10000, giving 100; a font size of 0.3 then becomes 30 pixels.
    const float pixelsPerLocal = std::sqrt(std::fabs(map.Determinant()));
    if (pixelsPerLocal <= 0.0f)
        return;
    // Half-pixel steps keep a label that is being scaled from re-rasterising every frame for nothing.
    const float pixels = std::round(_fontSize * pixelsPerLocal * 2.0f) / 2.0f;
    if (pixels < 1.0f)
        return;
    if (_dirty || _device != &context.Device || pixels != _drawnPixels || _texture == Rendering::NoTexture)
    {
        // The old texture has to go back to the device that created it, so this comes before the
        // device pointer changes.
        Release();
        _device = &context.Device;
        std::vector<Rendering::TextRun> runs =
            _richText
                ? ParseRichText(_text, Rendering::Color::White(), _fontSize)
                : std::vector<Rendering::TextRun>{{_text, Rendering::Color::White(), false, false, 1.0f}};
        const Rendering::Image picture = context.Text->Render(runs, pixels, _alignment);
        if (!picture.IsEmpty())
        {
            _texture = _device->CreateTexture(picture);
            _textureSize = {picture.Width(), picture.Height()};
        }
        _drawnPixels = pixels;
        _drawnText = _text;
        _dirty = false;
    }
    if (_texture == Rendering::NoTexture)
        return;

    const Math::Rect rect = Rect().LocalRect();
    // Dividing by the scale turns texture pixels back into local units, so one texel covers about
    // one screen pixel: 60 pixels at scale 100 are 0.6 units.
    const float width = _textureSize.W / pixelsPerLocal;
    const float height = _textureSize.H / pixelsPerLocal;
    float x0 = rect.x;
    if (_alignment == Rendering::TextAlignment::Center)
        x0 = rect.x + (rect.width - width) * 0.5f;
    else if (_alignment == Rendering::TextAlignment::Right)
        x0 = rect.x + rect.width - width;
    const float y0 = rect.y + (rect.height - height) * 0.5f;
    // Snap to whole pixels so glyphs are not resampled.
    Rendering::Point2 corner = map.Apply({x0, y0 + height});
    // A corner at (12.4, 7.7) snaps to (12, 8). The shift of (-0.4, 0.3) is in pixels, so it is
    // multiplied in on the left, after the map.
    const Rendering::Point2 snapped{std::round(corner.X), std::round(corner.Y)};
    const Rendering::Affine2 nudged =
        Rendering::Affine2::Translation(snapped.X - corner.X, snapped.Y - corner.Y) * map;
    Rendering::AppendRect(context.List, context.Owner, _texture, x0, y0, x0 + width, y0 + height, nudged,
                          GetColor(), static_cast<std::uint64_t>(_texture));
}
} // namespace Engine::UI
