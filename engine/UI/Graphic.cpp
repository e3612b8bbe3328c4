/*
 * Stores the colour, marking a visual change only when it differs, and ensures a RectTransform on
 * creation or at any later Rect call.
 */
#include "engine/UI/Graphic.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{
void Graphic::SetColor(Rendering::Color color)
{
    if (color != _color)
    {
        _color = color;
        MarkVisualChanged();
    }
}

RectTransform& Graphic::Rect()
{
    if (auto* rect = GetGameObject().GetComponent<RectTransform>())
        return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

void Graphic::OnCreated()
{
    Rect();
}

Rendering::Affine2 Graphic::LocalToScreen(const Rendering::RenderContext& context) const
{
    // Applies right to left: local to world, then world to screen.
    return context.WorldToScreen * WorldAffine(GetTransform());
}
} // namespace Engine::UI
