/*
 * Walks the scene tree depth first, copies it into an XML document with one element per object
 * kept, and turns such a document into text. Provide picks the main camera once and hands it down
 * the recursion; CollectObjects creates the elements, and AddTargetAttributes fills those of
 * objects that IsTarget accepts. Attribute values pass through SetAttribute, which cleans the text
 * first. Nodes are pugixml handles passed by value, so writing through a copy still changes the
 * document that Provide holds.
 */
#include "Core/Model/HierarchyProvider.h"

#include "Core/Model/XmlText.h"
#include "Modules/ViewModule/IController.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RichText.h"
#include "engine/UI/Text.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace Vantrel::Core::Model
{
namespace
{
using Engine::Rendering::Camera;
using Engine::Scene::GameObject;

// Reuses an attribute that is already there, so a second write replaces the value but keeps the
// first one's place in the order. A "color" set for a label and then for an image appears once,
// with the image's colour.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value)
{
    const std::string clean = XmlText::CleanAttributeValue(value);
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
    {
        attribute = element.append_attribute(name);
    }
    attribute.set_value(clean.c_str());
}

void SetNumber(pugi::xml_node element, const char* name, double value)
{
    SetAttribute(element, name, XmlText::FormatNumber(value));
}

// Red 255, green 128, blue 0 and alpha 255 give "FF8000FF". The buffer's ninth character is for
// the terminator that snprintf writes; the returned string takes only the eight digits.
std::string ColorText(Engine::Rendering::Color color)
{
    const Engine::Rendering::Rgba8 rgba = color.ToRgba8();
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%02X%02X%02X%02X", rgba.R, rgba.G, rgba.B, rgba.A);
    return std::string(text.data(), 8);
}

// One matching component is enough. The casts also accept derived classes, and IView is found on a
// component that implements it beside its component base.
bool IsTarget(const GameObject& object)
{
    for (const Engine::Scene::Component* component : object.Components())
    {
        if (dynamic_cast<const Engine::UI::Button*>(component) != nullptr ||
            dynamic_cast<const Engine::UI::Text*>(component) != nullptr ||
            dynamic_cast<const Engine::UI::Image*>(component) != nullptr ||
            dynamic_cast<const Modules::ViewModule::IView*>(component) != nullptr ||
            dynamic_cast<const Engine::Rendering::SpriteRenderer*>(component) != nullptr)
        {
            return true;
        }
    }
    return false;
}

// The camera of the object's canvas (its root canvas's camera), else the main camera.
const Camera* CameraOf(const GameObject& object, const Camera* mainCamera)
{
    const auto* canvas = object.GetComponentInParent<Engine::UI::Canvas>();
    while (canvas != nullptr && !canvas->IsRootCanvas())
    {
        // A nested canvas defers to the canvas above it. The next lookup starts at the parent
        // object, because starting at this canvas's own object could find the same canvas again
        // and never end. Without a parent the loop stops with null and the main camera is used.
        const Engine::Scene::Transform* parent = canvas->GetGameObject().GetTransform().Parent();
        canvas =
            parent != nullptr ? parent->GetGameObject().GetComponentInParent<Engine::UI::Canvas>() : nullptr;
    }
    if (canvas != nullptr && canvas->GetCamera() != nullptr)
    {
        return canvas->GetCamera();
    }
    return mainCamera;
}

// The first screen camera (no target texture) of lowest depth, among active objects.
const Camera* FindMainCamera(const Engine::Scene::Scene& scene)
{
    const Camera* best = nullptr;
    for (const GameObject* root : scene.Roots())
    {
        for (const Camera* camera : root->GetComponentsInChildren<Camera>())
        {
            // The strict comparison keeps the earlier camera on a tie: depths 1, 0, 0 select the
            // second one.
            if (camera->TargetTexture() == Engine::Rendering::NoTexture &&
                (best == nullptr || camera->Depth() < best->Depth()))
            {
                best = camera;
            }
        }
    }
    return best;
}
} // namespace

std::string WriteHierarchyText(const pugi::xml_document& document)
{
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The declaration line is already in the stream, so pugixml must leave out its own; two
    // declarations would make the text malformed.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

pugi::xml_document HierarchyProvider::Provide()
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");

    pugi::xml_node screen = root.append_child("Screen");
    SetNumber(screen, "width", _screen->Width());
    SetNumber(screen, "height", _screen->Height());
    SetNumber(screen, "currentWidth", _screen->Width());
    SetNumber(screen, "currentHeight", _screen->Height());
    SetNumber(screen, "dpi", _screen->Dpi());

    pugi::xml_node scene = root.append_child("Scene");
    SetAttribute(scene, "name", std::string(SceneName));
    const Camera* mainCamera = FindMainCamera(*_scene);
    for (const GameObject* object : _scene->Roots())
    {
        CollectObjects(scene, *object, mainCamera);
    }

    root.append_child("DevTools");
    return document;
}

void HierarchyProvider::CollectObjects(pugi::xml_node parent, const GameObject& object,
                                       const Camera* mainCamera) const
{
    // Returning before the element is appended drops the children as well. The object's own flag
    // is enough here, since the walk reaches an object only through ancestors that passed this
    // same test. Objects waiting for destruction are left out in the same way.
    if (!object.ActiveSelf() || object.IsDestroyRequested())
    {
        return;
    }
    pugi::xml_node element = parent.append_child(XmlText::MakeValidXmlName(object.Name()).c_str());
    if (IsTarget(object))
    {
        AddTargetAttributes(element, object, mainCamera);
    }
    // Runs for objects without target attributes too, so plain grouping objects still show up as
    // elements and the nesting matches the scene.
    for (const Engine::Scene::Transform* child : object.GetTransform().Children())
    {
        CollectObjects(element, child->GetGameObject(), mainCamera);
    }
}

void HierarchyProvider::AddTargetAttributes(pugi::xml_node element, const GameObject& object,
                                            const Camera* mainCamera)
{
    double x = 0.0;
    double y = 0.0;
    if (const Camera* camera = CameraOf(object, mainCamera))
    {
        const Engine::Math::Vector3 point = camera->WorldToScreenPoint(object.GetTransform().Position());
        x = point.x;
        // Turns a height measured from the bottom into one measured from the top: with a camera
        // 1080 pixels high, a point at 200 becomes 880.
        y = camera->PixelSizeOf().H - point.y;
    }
    SetNumber(element, "x", x);
    SetNumber(element, "y", y);

    if (const auto* rect = object.GetComponent<Engine::UI::RectTransform>())
    {
        SetNumber(element, "width", rect->Size().x);
        SetNumber(element, "height", rect->Size().y);
        SetNumber(element, "px", rect->Pivot().x);
        SetNumber(element, "py", rect->Pivot().y);
    }
    if (const auto* text = object.GetComponent<Engine::UI::Text>())
    {
        if (text->IsRichText())
        {
            SetAttribute(element, "textType", std::string(RichTextType));
            SetAttribute(element, "text", Engine::UI::StripRichText(text->GetText()));
        }
        else
        {
            SetAttribute(element, "textType", "ugui");
            SetAttribute(element, "text", text->GetText());
        }
        SetAttribute(element, "color", ColorText(text->GetColor()));
    }
    // The element name has been altered to be valid XML, so the attribute keeps the object name
    // readable: "Shop (1)" has the element Shop__1_ but the name "Shop (1)".
    if (object.GetComponent<Modules::ViewModule::IView>() != nullptr)
    {
        SetAttribute(element, "name", object.Name());
    }
    // The button is tested first, so an image on the same object does not add its colour; a
    // label's colour then stays as written above.
    if (object.GetComponent<Engine::UI::Button>() != nullptr)
    {
        SetAttribute(element, "clickable", "true");
    }
    else if (const auto* image = object.GetComponent<Engine::UI::Image>();
             image != nullptr && image->RaycastTarget())
    {
        SetAttribute(element, "clickable", "true");
        SetAttribute(element, "color", ColorText(image->GetColor()));
    }
}
} // namespace Vantrel::Core::Model
