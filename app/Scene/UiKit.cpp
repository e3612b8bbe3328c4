/*
 * Builds interface objects in the host's scene in layers: bare rectangles first, then images,
 * labels and animators added to them, then whole buttons and the root canvas assembled from those
 * pieces. A Kit holds only references to the host and the atlas, so both have to outlive it.
 * Objects made by the Kit hang below a parent the caller passes in; the canvas of BuildUiRoot is
 * the one object created here without a parent. Button and BuildUiRoot return raw pointers that
 * own nothing.
 */
#include "app/Scene/UiKit.h"

#include "Extensions/Animator/Async/AsyncStateMachineTrigger.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Constants/SortingLayers.h"
#include "Game/UI/ButtonView.h"
#include "Game/UI/FadeArea.h"
#include "Game/Utils/ButtonSound.h"
#include "Game/Utils/SafeArea.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "app/GameHost.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Events/EventSystem.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace App::Scene::UiKit
{
namespace
{
// Keeps a canvas's raycaster in the event system while the component is enabled.
class RaycasterRegistration final : public Engine::Scene::Component
{
  public:
    RaycasterRegistration(Engine::Events::EventSystem& events, Engine::UI::GraphicRaycaster& raycaster)
        : _events(events), _raycaster(raycaster)
    {
    }

  protected:
    // Each enabling takes a new subscription and each disabling disposes it, so the registration
    // follows the component through any number of hide and show cycles.
    void OnEnabled() override { _registration = _events.AddRaycaster(_raycaster); }
    void OnDisabled() override { _registration.Dispose(); }

  private:
    Engine::Events::EventSystem& _events;
    // BuildUiRoot adds the raycaster to the same object just before this component, so the
    // reference is valid from the first OnEnabled.
    Engine::UI::GraphicRaycaster& _raycaster;
    Lifetime::Subscription _registration;
};

// The glint band's share of its track, and how far from the middle it starts and ends.
constexpr Engine::Math::Vector2 GlintSize{0.16f, 0.9f};

const Engine::Animation::StateMachineBehaviourRegistry& Behaviours()
{
    // A function-local static: the registry is filled on the first call and the same one serves
    // every later controller load.
    static const Engine::Animation::StateMachineBehaviourRegistry registry = []
    {
        Engine::Animation::StateMachineBehaviourRegistry behaviours;
        behaviours.Register(
            "AsyncStateMachineTrigger",
            [](const nlohmann::json& settings)
            {
                // Both at and get throw when "identifier" is absent or not a string, so no trigger
                // is created without one.
                return std::make_unique<Extensions::Animator::Async::AsyncStateMachineTrigger>(
                    settings.at("identifier").get<std::string>());
            });
        return behaviours;
    }();
    return registry;
}
} // namespace

Engine::Rendering::SpriteAtlas LoadAtlas(GameHost& host, std::string_view path)
{
    const auto resources = host.Container().Resolve<Engine::Resources::ResourceStore>();
    // A null device means headless: the else path reads the manifest as text and builds the
    // sprites without a texture.
    if (Engine::Rendering::IRenderDevice* device = host.Backend().RenderDevice())
    {
        return Engine::Rendering::SpriteAtlas::Load(resources->Resolve(path), *device);
    }
    const std::string manifest = resources->LoadText(path);
    // With no picture to measure, the size has to come from the manifest. A manifest without
    // "width" or "height" throws here.
    const nlohmann::json size = Engine::Resources::ReadJson(manifest, "an atlas manifest");
    return Engine::Rendering::SpriteAtlas::Parse(manifest, Engine::Rendering::NoTexture,
                                                 size.at("width").get<int>(), size.at("height").get<int>());
}

Engine::Animation::AnimatorController LoadController(GameHost& host, std::string_view name)
{
    const auto resources = host.Container().Resolve<Engine::Resources::ResourceStore>();
    // The name "ButtonView" becomes "Animators/ButtonView"; the same string is also given to
    // ReadJson as the label of what is being read.
    const std::string path = std::string(ControllersFolder) + std::string(name);
    const nlohmann::json data = Engine::Resources::ReadJson(resources->LoadText(path), path);
    return Engine::Animation::AnimatorController::Compile(
        Engine::Animation::ReadAnimatorController(data, Behaviours()));
}

Engine::Scene::GameObject& Kit::Object(std::string name, Engine::Scene::GameObject& parent,
                                       Engine::Math::Vector2 size, Engine::Math::Vector2 position,
                                       Engine::Math::Vector2 anchor) const
{
    Engine::Scene::GameObject& object = _host.Scene().CreateObject(std::move(name), &parent.GetTransform());
    object.SetLayer(Vantrel::Game::Constants::LayerMasks::UI());
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    // Both anchors sit on one point, so the rectangle does not stretch with its parent and the
    // size delta is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::Scene::GameObject& Kit::Fill(std::string name, Engine::Scene::GameObject& parent) const
{
    // Object gives the child its default unit rectangle, which Stretch then replaces.
    Engine::Scene::GameObject& object = Object(std::move(name), parent);
    Rect(object).Stretch();
    return object;
}

// Returns the rectangle the object already has and adds one only when there is none, so repeated
// calls are harmless and objects created directly in the scene can be passed too.
Engine::UI::RectTransform& Kit::Rect(Engine::Scene::GameObject& object)
{
    if (auto* rect = object.GetComponent<Engine::UI::RectTransform>())
    {
        return *rect;
    }
    return object.AddComponent<Engine::UI::RectTransform>();
}

Engine::UI::Image& Kit::Image(Engine::Scene::GameObject& object, std::string_view sprite,
                              Engine::Rendering::Color colour, bool raycastTarget) const
{
    auto& image = object.AddComponent<Engine::UI::Image>();
    // An empty name skips the atlas lookup and leaves the image without a sprite, to be filled
    // with the colour alone.
    if (!sprite.empty())
    {
        const Engine::Rendering::Sprite& found = _atlas.Get(sprite);
        image.SetSprite(found);
        // Slicing keeps a bordered sprite's corners at their own size however far the rectangle is
        // stretched.
        image.SetType(found.Border.IsEmpty() ? Engine::UI::ImageType::Simple : Engine::UI::ImageType::Sliced);
    }
    image.SetColor(colour);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Engine::UI::Text& Kit::Label(Engine::Scene::GameObject& object, std::string text, float size,
                             Engine::Rendering::Color colour,
                             Engine::Rendering::TextAlignment alignment) const
{
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(alignment);
    // Text never takes the pointer, so a press on a button's caption goes to the background behind
    // it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Animation::Animator& Kit::Animator(Engine::Scene::GameObject& object,
                                           std::string_view controller) const
{
    auto& animator = object.AddComponent<Engine::Animation::Animator>(_host.Animation());
    // The controller is read and compiled on every call; nothing is kept here for the next
    // animator that uses the same name.
    animator.SetController(LoadController(_host, controller));
    return animator;
}

ButtonParts Kit::Button(Engine::Scene::GameObject& parent, const ButtonSpec& spec) const
{
    ButtonParts parts;
    Engine::Scene::GameObject& object = Object(spec.Name, parent, spec.Size, spec.Position, spec.Anchor);
    parts.Object = &object;
    parts.Button = &object.AddComponent<Engine::UI::Button>();

    Engine::Scene::GameObject& content = Fill("Content", object);
    Engine::Scene::GameObject& background = Fill("Background", content);
    // The button's only raycast target. The glint, the icon and the label leave the flag off, so
    // the area that can be pressed is exactly the background.
    parts.Background = &Image(background, spec.Background, spec.Colour, true);

    // A unit square stretched over the button: the glint's path is the same for every size.
    Engine::Scene::GameObject& track = Object("GlintTrack", content);
    // For a 3 by 1 button the 0.16 by 0.9 glint comes out 0.48 wide and 0.9 high, while its
    // positions within the track stay in unit coordinates.
    track.GetTransform().SetLocalScale({spec.Size.x, spec.Size.y, 1.0f});
    Engine::Scene::GameObject& glint = Object("Glint", track, GlintSize);
    Image(glint, "Glint", Colours::White);
    glint.SetActive(false);

    if (!spec.Icon.empty())
    {
        const float side = spec.IconSize;
        // An icon alone is centred. Beside a label its centre lies 0.55 of the height in from the
        // left edge: on a 3 by 1 button, -1.5 + 0.55 = -0.95.
        const float offset = spec.Label.empty() ? 0.0f : -spec.Size.x / 2.0f + spec.Size.y * 0.55f;
        Engine::Scene::GameObject& icon = Object("Icon", content, {side, side}, {offset, 0.0f});
        parts.Icon = &Image(icon, spec.Icon, spec.Ink);
    }
    if (!spec.Label.empty())
    {
        Engine::Scene::GameObject& label = Fill("Label", content);
        if (!spec.Icon.empty())
        {
            // Moves the whole stretched rectangle right by 0.3 of the height to make room for the
            // icon; the rectangle keeps its width.
            Rect(label).SetAnchoredPosition({spec.Size.y * 0.3f, 0.0f});
        }
        parts.Label = &Label(label, spec.Label, spec.LabelSize, spec.Ink);
    }

    // The view takes the button and the animator as constructor arguments, so both must be on the
    // object before it is added.
    parts.Animator = &Animator(object, "ButtonView");
    parts.View = &object.AddComponent<Vantrel::Game::UI::ButtonView>(parts.Button, parts.Animator);
    if (!spec.Silent)
    {
        object.AddComponent<Vantrel::Game::Utils::ButtonSound>(
            Vantrel::Modules::Audio::Model::Custom::Sounds::UI::ButtonTap, parts.Button);
    }
    // Icon and Label stay null when their strings in the spec are empty, so callers have to check
    // them before use.
    return parts;
}

UiRoot BuildUiRoot(const Kit& kit)
{
    GameHost& host = kit.Host();
    UiRoot root;
    Engine::Scene::GameObject& canvasObject = host.Scene().CreateObject("UI");
    canvasObject.SetLayer(Vantrel::Game::Constants::LayerMasks::UI());
    canvasObject.AddComponent<Engine::UI::RectTransform>();
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetCamera(&host.MainCamera());
    canvas.SetSortingLayerId(Vantrel::Game::Constants::SortingLayers::UI());
    auto& raycaster = canvasObject.AddComponent<Engine::UI::GraphicRaycaster>(host.SortingLayers());
    // Has to follow the raycaster, which it takes by reference.
    canvasObject.AddComponent<RaycasterRegistration>(host.Events(), raycaster);
    root.Canvas = &canvasObject;

    Engine::Scene::GameObject& dimmer = kit.Fill("FadeArea", canvasObject);
    // Starts as fully transparent black but is already a raycast target, unlike the Kit's images
    // by default.
    auto& image = kit.Image(dimmer, "", Engine::Rendering::Color::Black().WithAlpha(0.0f), true);
    auto& button = dimmer.AddComponent<Engine::UI::Button>();
    root.Dimmer = &dimmer.AddComponent<Vantrel::Game::UI::FadeArea>(host.Tweens(), image, button);
    // Hidden only after its parts are in place; root.Dimmer still points to the component while
    // the object is inactive.
    dimmer.SetActive(false);

    Engine::Scene::GameObject& safeArea = kit.Fill("SafeArea", canvasObject);
    // The object fills the whole canvas at first; narrowing it to the safe area is left to this
    // component.
    safeArea.AddComponent<Vantrel::Game::Utils::SafeArea>(host.Screen(), host.Application());
    root.SafeArea = &safeArea;
    return root;
}
} // namespace App::Scene::UiKit
