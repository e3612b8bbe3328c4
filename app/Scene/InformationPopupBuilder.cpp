/*
 * Builds the about popup and connects its controls. Link makes the two page buttons alike, and the
 * rest of the panel is placed around its middle by the constants below. The buttons, the version
 * text, the animator and the shared dimmer are gathered into one struct of parts for the popup
 * component; the buttons and the text also go back to the caller.
 */
#include "app/Scene/InformationPopupBuilder.h"

#include "Game/UI/InformationPopup/InformationController.h"
#include "Game/UI/InformationPopup/InformationPopup.h"
#include "engine/Scene/GameObject.h"

namespace App::Scene
{
namespace
{
using Engine::Math::Vector2;
using Engine::Scene::GameObject;
namespace Colours = UiKit::Colours;
namespace Info = Vantrel::Game::UI::InformationPopup;

constexpr Vector2 PanelSize{7.8f, 7.0f};
constexpr Vector2 CloseButtonSize{0.95f, 0.95f};
// Measured from the panel's middle. Half the button is 0.475, so its right side lies at 3.775 of
// 3.9 and its top at 3.425 of 3.5, just inside the corner.
constexpr Vector2 CloseButtonPosition{3.3f, 2.95f};
constexpr float TitleY = 2.45f;
constexpr float NameY = 1.35f;
constexpr float TaglineY = 0.6f;
constexpr float VersionY = -0.2f;
constexpr Vector2 LinkSize{5.6f, 0.9f};
constexpr float PrivacyY = -1.45f;
constexpr float TermsY = -2.6f;

UiKit::ButtonParts Link(const UiKit::Kit& kit, GameObject& panel, const char* name, const char* label,
                        float y)
{
    UiKit::ButtonSpec spec;
    spec.Name = name;
    spec.Size = LinkSize;
    spec.Position = {0.0f, y};
    spec.Colour = Colours::Accent;
    spec.Label = label;
    spec.LabelSize = 0.36f;
    return kit.Button(panel, spec);
}
} // namespace

InformationPopupObjects BuildInformationPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root)
{
    InformationPopupObjects objects;
    GameObject& popupObject = kit.Fill("InformationPopup", *root.SafeArea);
    GameObject& panel = kit.Object("Panel", popupObject, PanelSize);
    kit.Image(panel, "Panel", Colours::Panel, true);

    GameObject& title = kit.Object("Title", panel, {PanelSize.x, 0.8f}, {0.0f, TitleY});
    kit.Label(title, "<b>About</b>", 0.55f, Colours::Ink);
    UiKit::ButtonSpec close;
    close.Name = "CloseButton";
    close.Size = CloseButtonSize;
    close.Position = CloseButtonPosition;
    close.Background = "Disc";
    close.Colour = Colours::Muted;
    close.Icon = "Icon_Close";
    close.IconSize = CloseButtonSize.x * 0.5f;
    const UiKit::ButtonParts closeButton = kit.Button(panel, close);

    GameObject& name = kit.Object("Name", panel, {PanelSize.x, 0.9f}, {0.0f, NameY});
    kit.Label(name, "<b>Tavik</b>", 0.7f, Colours::Accent);
    GameObject& tagline = kit.Object("Tagline", panel, {PanelSize.x, 0.5f}, {0.0f, TaglineY});
    kit.Label(tagline, "Klondike patience", 0.32f, Colours::Muted);
    GameObject& version = kit.Object("Version", panel, {PanelSize.x, 0.5f}, {0.0f, VersionY});
    // Starts empty; the same text is handed to the popup component below.
    objects.Version = &kit.Label(version, "", 0.3f, Colours::Muted);

    const UiKit::ButtonParts privacy = Link(kit, panel, "PrivacyPolicyButton", "Privacy policy", PrivacyY);
    const UiKit::ButtonParts terms = Link(kit, panel, "TermOfServiceButton", "Terms of service", TermsY);

    auto& animator = kit.Animator(popupObject, "PopupShowHide");
    // The controls have to exist by now, since the component gets their addresses. The dimmer
    // belongs to the root and not to this popup, so switching the popup off does not switch the
    // dimmer off.
    objects.Popup = &popupObject.AddComponent<Info::InformationPopup>(Info::InformationPopupParts{
        .Animator = &animator,
        .FadeArea = root.Dimmer,
        .CloseButton = closeButton.Button,
        .Text = objects.Version,
        .PrivacyPolicyButton = privacy.Button,
        .TermOfServicePageButton = terms.Button,
    });
    objects.Controller = &popupObject.AddComponent<Info::InformationController>();
    objects.CloseButton = closeButton.Button;
    objects.PrivacyPolicyButton = privacy.Button;
    objects.TermOfServiceButton = terms.Button;
    popupObject.SetActive(false);
    return objects;
}
} // namespace App::Scene
