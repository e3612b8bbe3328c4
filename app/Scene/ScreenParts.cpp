/*
 * Holds the shared steps for making UI objects and putting an image or a text on them. UiObject is
 * the base: it creates the object, sets its layer and goes through RectOf for the rectangle, and
 * StretchedObject builds on it. SpriteImage and Label then add their component to an object made
 * this way.
 */
#include "app/Scene/ScreenParts.h"

#include "app/Scene/TableLayers.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace App::Scene
{
namespace
{
// The engine's own layer of UI objects.
constexpr int UiLayer = 5;
} // namespace

Engine::UI::RectTransform& RectOf(Engine::Scene::GameObject& object)
{
    // Looking first makes repeated calls harmless: StretchedObject calls this again after UiObject
    // and gets the same rectangle, not a second one.
    if (auto* rect = object.GetComponent<Engine::UI::RectTransform>())
    {
        return *rect;
    }
    return object.AddComponent<Engine::UI::RectTransform>();
}

Engine::Scene::GameObject& UiObject(Engine::Scene::Scene& scene, const std::string& name,
                                    Engine::Scene::Transform& parent, Engine::Math::Vector2 size,
                                    Engine::Math::Vector2 position)
{
    Engine::Scene::GameObject& object = scene.CreateObject(name, &parent);
    object.SetLayer(UiLayer);
    Engine::UI::RectTransform& rect = RectOf(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::Scene::GameObject& StretchedObject(Engine::Scene::Scene& scene, const std::string& name,
                                           Engine::Scene::Transform& parent)
{
    Engine::Scene::GameObject& object = UiObject(scene, name, parent);
    // Stretching comes after UiObject has written its default size and position, so those values
    // don't overwrite the stretched rectangle.
    RectOf(object).Stretch();
    return object;
}

Engine::UI::Image& SpriteImage(Engine::Scene::GameObject& object, const Engine::Rendering::SpriteAtlas& atlas,
                               const std::string& sprite, Engine::Rendering::Color tint)
{
    auto& image = object.AddComponent<Engine::UI::Image>();
    const Engine::Rendering::Sprite& found = atlas.Get(sprite);
    image.SetSprite(found);
    // A sprite with borders is drawn sliced so that its corners keep their shape at other sizes;
    // one without keeps the image's default type.
    if (!found.Border.IsEmpty())
    {
        image.SetType(Engine::UI::ImageType::Sliced);
    }
    image.SetColor(tint);
    return image;
}

Engine::UI::Text& Label(Engine::Scene::GameObject& object, const std::string& text, float fontSize,
                        Engine::Rendering::Color colour, Engine::Rendering::TextAlignment alignment)
{
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    label.SetAlignment(alignment);
    // Lets a press on the text reach the control beneath it, such as a button.
    label.SetRaycastTarget(false);
    return label;
}
} // namespace App::Scene
