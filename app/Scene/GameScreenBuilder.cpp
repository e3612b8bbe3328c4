/*
 * Puts together the bottom button bar, the auto-complete button, the input blocker and the
 * new-game chooser, and wires them into their components. BarButton gives the three bar buttons
 * one look, and Playing swaps a button's animator controller on its way into the screen component.
 * The chooser is built first because the screen component is constructed from it. The chooser's
 * panel, the blocker and the screen all start inactive.
 */
#include "app/Scene/GameScreenBuilder.h"

#include "Game/UI/ButtonView.h"
#include "Game/UI/GameScreen/GameScreen.h"
#include "Game/UI/GameScreen/GameScreenController.h"
#include "Game/UI/GameScreen/GameScreenViewController.h"
#include "Game/UI/GameScreen/PlayWidgetView.h"
#include "Modules/ViewModule/UIBlocker.h"
#include "app/Scene/GameScreenLayout.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace App::Scene
{
namespace
{
using Engine::Scene::GameObject;
using L = GameScreenLayout;

// The buttons are 2.7 wide and stand 3.3 apart, which leaves 0.6 between neighbours; x is measured
// from the middle of the bar's content.
UiKit::ButtonParts BarButton(const UiKit::Kit& kit, GameObject& bar, const char* name, float x,
                             const char* icon, const char* label, bool silent = false)
{
    UiKit::ButtonSpec spec;
    spec.Name = name;
    spec.Size = L::ButtonSize;
    spec.Position = {x, 0.0f};
    spec.Background = "Panel";
    spec.Colour = L::ButtonPlate;
    spec.Icon = icon;
    spec.IconSize = L::IconSize;
    spec.Label = label;
    spec.LabelSize = L::LabelSize;
    spec.Silent = silent;
    return kit.Button(bar, spec);
}

// The kit's button, playing another controller of the same parts.
Vantrel::Game::UI::ButtonView& Playing(const UiKit::Kit& kit, const UiKit::ButtonParts& button,
                                       const char* controller)
{
    button.Animator->SetController(UiKit::LoadController(kit.Host(), controller));
    return *button.View;
}
} // namespace

GameScreenObjects BuildGameScreen(const UiKit::Kit& kit, const UiKit::UiRoot& root)
{
    GameObject& chooserObject = kit.Fill("PlayWidget", *root.SafeArea);
    GameObject& panel = kit.Object("Panel", chooserObject, L::ChooserSize);
    kit.Image(panel, "Panel", UiKit::Colours::Panel, true);
    GameObject& title = kit.Object("Title", panel, {L::ChooserSize.x, 0.8f}, {0.0f, L::ChooserTitleY});
    kit.Label(title, "<b>New game</b>", 0.55f, UiKit::Colours::Ink);
    UiKit::ButtonSpec restart;
    restart.Name = "Restart";
    restart.Size = L::ChooserButtonSize;
    restart.Position = {0.0f, L::RestartY};
    restart.Colour = UiKit::Colours::Accent;
    restart.Icon = "Icon_Cycle";
    restart.Label = "Replay this deal";
    restart.LabelSize = 0.42f;
    // Copied once the shared values are set, so a change to the size or label size above reaches
    // both buttons; name, place, colour, icon and label are replaced below.
    UiKit::ButtonSpec startNew = restart;
    startNew.Name = "NewDeal";
    // The restart button spans y -0.275 to 0.875 and this one -1.725 to -0.575, a gap of 0.3 on a
    // panel that reaches 2.3 up and down from its middle.
    startNew.Position = {0.0f, L::NewDealY};
    startNew.Colour = UiKit::Colours::Positive;
    startNew.Icon = "Icon_Next";
    startNew.Label = "New deal";
    const UiKit::ButtonParts restartButton = kit.Button(panel, restart);
    const UiKit::ButtonParts newDealButton = kit.Button(panel, startNew);
    // Hidden until the chooser opens (its animator keeps it so).
    panel.SetActive(false);
    // The animator sits on the parent, which is left active, so it can drive the panel while the
    // panel itself is inactive.
    Engine::Animation::Animator& chooserAnimator = kit.Animator(chooserObject, "PlayWidget");
    auto& chooser = chooserObject.AddComponent<Vantrel::Game::UI::GameScreen::PlayWidgetView>(
        chooserAnimator, *root.Dimmer, *restartButton.Button, *newDealButton.Button);

    GameObject& screenObject = kit.Fill("GameScreen", *root.SafeArea);
    // Its middle on the bar's line, so that the content it slides is at rest at (0, 0).
    GameObject& bar =
        kit.Object("Bar", screenObject, {0.0f, L::BarHeight}, {0.0f, L::BarMargin + L::BarHeight / 2.0f});
    // Anchored to both lower corners, the bar takes the full width of the safe area in spite of
    // its zero width. Its middle lies 0.22 + 0.75 = 0.97 above the edge, so its lower side stays
    // 0.22 clear of it.
    UiKit::Kit::Rect(bar).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    GameObject& content = kit.Fill("Content", bar);

    const UiKit::ButtonParts play = BarButton(kit, content, "PlayButton", L::PlayX, "Icon_Next", "Play");
    const UiKit::ButtonParts hint = BarButton(kit, content, "HintButton", L::HintX, "Icon_Hint", "Hint");
    // Its press plays the tap sound itself.
    const UiKit::ButtonParts undo =
        BarButton(kit, content, "UndoButton", L::UndoX, "Icon_Undo", "Undo", true);

    UiKit::ButtonSpec autoSpec;
    autoSpec.Name = "AutoCompleteButton";
    autoSpec.Size = L::AutoCompleteSize;
    // Measured from the bar's middle: 0.75 to the bar's top, 0.25 of gap and 0.55 for half the
    // button make 1.55. The button is a child of the content, so it slides along with the bar.
    autoSpec.Position = {0.0f, L::BarHeight / 2.0f + L::AutoCompleteGap + L::AutoCompleteSize.y / 2.0f};
    autoSpec.Colour = L::AutoCompletePlate;
    autoSpec.Icon = "Icon_AutoComplete";
    autoSpec.Label = "<b>Auto-complete</b>";
    autoSpec.LabelSize = 0.38f;
    autoSpec.Ink = L::AutoCompleteInk;
    const UiKit::ButtonParts autoComplete = kit.Button(content, autoSpec);

    // Over the whole screen while it hides: it takes every tap and shows nothing.
    GameObject& blocker = kit.Fill("Blocker", screenObject);
    kit.Image(blocker, "", Engine::Rendering::Color::Clear(), true);
    auto& uiBlocker = blocker.AddComponent<Vantrel::Modules::ViewModule::UIBlocker>();
    blocker.SetActive(false);

    Engine::Animation::Animator& screenAnimator = kit.Animator(screenObject, "GameScreen");
    // Undo is passed as it is and keeps the animator controller the kit gave it; the other three
    // go through Playing first.
    auto& screen = screenObject.AddComponent<Vantrel::Game::UI::GameScreen::GameScreen>(
        screenAnimator, chooser, *undo.Button, Playing(kit, hint, "GameScreenButton"),
        Playing(kit, autoComplete, "AutoCompleteButton"), Playing(kit, play, "GameScreenButton"));
    screen.SetUIBlocker(uiBlocker);
    screenObject.AddComponent<Vantrel::Game::UI::GameScreen::GameScreenController>();
    screenObject.AddComponent<Vantrel::Game::UI::GameScreen::GameScreenViewController>();
    screenObject.SetActive(false);
    return {&screen, &chooser};
}
} // namespace App::Scene
