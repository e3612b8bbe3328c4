#pragma once

#include "Core/Model/IHierarchyProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The UI hierarchy snapshot for bug reports. The document's root element "root" holds:
//   - "Screen" with "width", "height", "currentWidth", "currentHeight" (pixels) and "dpi";
//   - one "Scene" element with "name", holding the scene's active root objects;
//   - "DevTools", the root objects of the debug overlay's panels: the overlay draws in immediate mode
//     and has no scene objects, so it is always empty.
// Every active object (its own flag; an inactive object leaves out its whole subtree) is an element
// named after the object (XmlText::MakeValidXmlName) holding its active children in child order. An
// object with a UI target component (a button, a text label, a UI image, a view, a sprite renderer)
// also carries, in this order and each attribute once (a later value takes the place of an earlier):
//   "x", "y"               its position on the screen of its canvas's camera (else the first screen
//                          camera), y counted down from the top; 0 and 0 without a camera;
//   "width", "height", "px", "py"   with a layout rectangle: its size and pivot;
//   "textType", "text", "color"     with a text label: "ugui" and the text as written, or "rich" and
//                          the text without its tags for a rich-text label; the label's colour;
//   "name"                 with a view: the view's object name;
//   "clickable"            "true" with a button; else, with a UI image that takes raycasts, "true"
//                          and "color", the image's colour.
// Numbers use "." (XmlText::FormatNumber); colours are eight upper-case hexadecimal digits RRGGBBAA.
// Main thread only; the scene and the screen must outlive the provider.

namespace Engine::Platform
{
class Screen;
}
namespace Engine::Scene
{
class GameObject;
class Scene;
} // namespace Engine::Scene
namespace Engine::Rendering
{
class Camera;
}

namespace Vantrel::Core::Model
{
class HierarchyProvider final : public IHierarchyProvider
{
  public:
    static constexpr std::string_view SceneName = "Game";
    static constexpr std::string_view RichTextType = "rich";

    using Dependencies = Di::Inject<Engine::Scene::Scene, Engine::Platform::Screen>;

    HierarchyProvider(std::shared_ptr<Engine::Scene::Scene> scene,
                      std::shared_ptr<Engine::Platform::Screen> screen)
        : _scene(std::move(scene)), _screen(std::move(screen))
    {
    }

    pugi::xml_document Provide() override;

  private:
    void CollectObjects(pugi::xml_node parent, const Engine::Scene::GameObject& object,
                        const Engine::Rendering::Camera* mainCamera) const;
    static void AddTargetAttributes(pugi::xml_node element, const Engine::Scene::GameObject& object,
                                    const Engine::Rendering::Camera* mainCamera);

    std::shared_ptr<Engine::Scene::Scene> _scene;
    std::shared_ptr<Engine::Platform::Screen> _screen;
};
} // namespace Vantrel::Core::Model
