/*
 * Builds the settings button and the panel it belongs to, then passes the parts to the view
 * component that runs them. Row makes each of the three switches and PageButton the two buttons
 * that lead to other pages. The panel's content is split in two: the frame with texts and buttons,
 * and the switches beside it. Both are built active and then hidden, while the objects that carry
 * the view and the animators stay active.
 */
#include "app/Scene/SettingsPopupBuilder.h"

#include "Game/Utils/ButtonSound.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Settings/View/SettingsController.h"
#include "Modules/Settings/View/SettingsView.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace App::Scene
{
namespace
{
using Engine::Math::Vector2;
using Engine::Scene::GameObject;
namespace Colours = UiKit::Colours;
namespace Settings = Vantrel::Modules::Settings::View;

constexpr Vector2 TopRight{1.0f, 1.0f};
constexpr Vector2 SettingsButtonSize{0.72f, 0.72f};
// Counted from the top-right anchor, so negative values lead left and down into the safe area.
constexpr Vector2 SettingsButtonPosition{-0.5f, -0.34f};
constexpr Vector2 PanelSize{7.6f, 8.6f};
constexpr float TitleY = 3.55f;
constexpr float FirstRowY = 2.25f;
// Puts the three rows at 2.25, 1.0 and -0.25, which leaves room for the first page button, whose
// top is at -1.55 + 0.45 = -1.1.
constexpr float RowStep = 1.25f;
constexpr float IconX = -2.85f;
constexpr float LabelX = -0.9f;
constexpr float ToggleX = 2.45f;
constexpr Vector2 ToggleSize{1.3f, 0.7f};
// Leaves 0.07 around the knob: (0.7 - 0.56) / 2 above and below, and 0.65 - 0.3 - 0.28 at the end
// of the switch.
constexpr float KnobSize = 0.56f;
// The knob's distance from the switch's middle; the toggle animator keys the same.
constexpr float KnobOffset = 0.3f;
constexpr Vector2 PageButtonSize{6.0f, 0.9f};
constexpr float InfoButtonY = -1.55f;
constexpr float TutorialButtonY = -2.7f;

// What Row hands back: the toggle goes on to the settings view, while the knob is just passed out
// to the caller.
struct Switch
{
    Settings::SettingsView::Toggle Toggle;
    GameObject* Knob = nullptr;
};

// A row of the panel's frame (its icon and name) and its switch on the panel, beside the frame, so
// the switch's animator keeps its look while the frame is closed.
Switch Row(const UiKit::Kit& kit, GameObject& panel, GameObject& frame, const char* name, const char* icon,
           const char* label, float y)
{
    GameObject& iconObject = kit.Object(std::string(name) + "Icon", frame, {0.62f, 0.62f}, {IconX, y});
    kit.Image(iconObject, icon, Colours::Accent);
    GameObject& labelObject = kit.Object(std::string(name) + "Label", frame, {3.0f, 0.6f}, {LabelX, y});
    kit.Label(labelObject, label, 0.4f, Colours::Ink, Engine::Rendering::TextAlignment::Left);

    Switch result;
    // The parent is the panel, yet y matches the icon and label in the frame because the frame
    // fills the panel and so shares its middle.
    GameObject& toggle = kit.Object(std::string(name) + "Toggle", panel, ToggleSize, {ToggleX, y});
    result.Toggle.Button = &toggle.AddComponent<Engine::UI::Button>();
    // The visible parts sit under their own child, so they can be hidden while the toggle object
    // with its button and animator stays active.
    GameObject& content = kit.Fill("Content", toggle);
    GameObject& offTrack = kit.Fill("OffTrack", content);
    kit.Image(offTrack, "Pill", Colours::Switch, true);
    GameObject& onTrack = kit.Fill("OnTrack", content);
    kit.Image(onTrack, "Pill", Colours::Positive, true);
    // The knob starts on the positive side, at 0.3 right of the middle, until the animator moves
    // it.
    GameObject& knob = kit.Object("Knob", content, {KnobSize, KnobSize}, {KnobOffset, 0.0f});
    kit.Image(knob, "Disc", Colours::White);
    result.Knob = &knob;
    result.Toggle.Animator = &kit.Animator(toggle, "Toggle");
    toggle.AddComponent<Vantrel::Game::Utils::ButtonSound>(
        Vantrel::Modules::Audio::Model::Custom::Sounds::UI::ButtonTap, result.Toggle.Button);
    // Hides the pictures alone. Switching off the toggle itself would stop its animator too, and
    // the switch would lose its state.
    content.SetActive(false);
    return result;
}

// The two page buttons share all but name, icon, label and height. They hang under the frame and
// so appear and vanish with it.
UiKit::ButtonParts PageButton(const UiKit::Kit& kit, GameObject& frame, const char* name, const char* icon,
                              const char* label, float y)
{
    UiKit::ButtonSpec spec;
    spec.Name = name;
    spec.Size = PageButtonSize;
    spec.Position = {0.0f, y};
    spec.Colour = Colours::Accent;
    spec.Icon = icon;
    spec.IconSize = 0.5f;
    spec.Label = label;
    spec.LabelSize = 0.36f;
    return kit.Button(frame, spec);
}
} // namespace

SettingsPopupObjects BuildSettingsPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root)
{
    SettingsPopupObjects objects;
    GameObject& viewObject = kit.Fill("SettingsView", *root.SafeArea);

    // The gear hangs under the view object, not the panel, so it stays visible while the settings
    // are closed.
    UiKit::ButtonSpec gear;
    gear.Name = "SettingsButton";
    gear.Size = SettingsButtonSize;
    gear.Position = SettingsButtonPosition;
    gear.Anchor = TopRight;
    gear.Background = "Disc";
    gear.Colour = Colours::Strip;
    gear.Icon = "Icon_Settings";
    gear.IconSize = SettingsButtonSize.x * 0.72f;
    const UiKit::ButtonParts settingsButton = kit.Button(viewObject, gear);

    GameObject& panel = kit.Object("Panel", viewObject, PanelSize);
    GameObject& frame = kit.Fill("Frame", panel);
    kit.Image(frame, "Panel", Colours::Panel, true);
    GameObject& title = kit.Object("Title", frame, {PanelSize.x, 0.8f}, {0.0f, TitleY});
    kit.Label(title, "<b>Settings</b>", 0.55f, Colours::Ink);

    const Switch music = Row(kit, panel, frame, "Music", "Icon_Music", "Music", FirstRowY);
    const Switch sound = Row(kit, panel, frame, "Sound", "Icon_Sound", "Sounds", FirstRowY - RowStep);
    const Switch vibration =
        Row(kit, panel, frame, "Vibration", "Icon_Vibration", "Vibration", FirstRowY - 2 * RowStep);
    const UiKit::ButtonParts info = PageButton(kit, frame, "InfoButton", "Icon_Info", "About", InfoButtonY);
    const UiKit::ButtonParts tutorial =
        PageButton(kit, frame, "TutorialButton", "Icon_Tutorial", "How to play", TutorialButtonY);
    // Hidden last, to match the switches' content that Row has already hidden. The panel stays
    // active because the toggles hang under it.
    frame.SetActive(false);

    auto& animator = kit.Animator(viewObject, "SettingsPopup");
    // The fields must keep the order in which Parts declares them. The gear is passed as its view
    // part, whereas the page buttons go in as plain buttons.
    objects.View = &viewObject.AddComponent<Settings::SettingsView>(Settings::SettingsView::Parts{
        .Animator = &animator,
        .OutsideArea = root.Dimmer,
        .SettingsButton = settingsButton.View,
        .MusicToggle = music.Toggle,
        .SoundToggle = sound.Toggle,
        .VibrationToggle = vibration.Toggle,
        .InfoButton = info.Button,
        .TutorialButton = tutorial.Button,
    });
    objects.Controller = &viewObject.AddComponent<Settings::SettingsController>();
    // From here on the caller receives the same parts the view holds. They are pointers to objects
    // in the scene, so they are valid just as long as those objects exist.
    objects.SettingsButton = settingsButton.Button;
    objects.MusicToggle = music.Toggle.Button;
    objects.SoundToggle = sound.Toggle.Button;
    objects.VibrationToggle = vibration.Toggle.Button;
    objects.MusicKnob = music.Knob;
    objects.SoundKnob = sound.Knob;
    objects.VibrationKnob = vibration.Knob;
    objects.InfoButton = info.Button;
    objects.TutorialButton = tutorial.Button;
    objects.Frame = &frame;
    return objects;
}
} // namespace App::Scene
