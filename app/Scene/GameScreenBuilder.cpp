#include "app/Scene/GameScreenBuilder.h"

#include "Game/Constants/SortingLayers.h"
#include "Game/UI/ButtonView.h"
#include "Game/UI/FadeArea.h"
#include "Game/UI/GameScreen/GameScreen.h"
#include "Game/UI/GameScreen/GameScreenController.h"
#include "Game/UI/GameScreen/GameScreenViewController.h"
#include "Game/UI/GameScreen/PlayWidgetView.h"
#include "Game/Utils/ButtonSound.h"
#include "Game/Utils/SafeArea.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/ViewModule/UIBlocker.h"
#include "app/Scene/AnimatorControllers.h"
#include "app/Scene/GameScreenLayout.h"
#include "app/Scene/ScreenParts.h"
#include "engine/Animation/Animator.h"
#include "engine/Events/EventSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace App::Scene
{
namespace
{
using Engine::Math::Vector2;
using Engine::Scene::GameObject;
using L = GameScreenLayout;
using Vantrel::Game::UI::ButtonView;

Engine::Animation::Animator& AnimatorOn(GameObject& object, const ScreenServices& services,
                                        const char* controller)
{
    auto& animator = object.AddComponent<Engine::Animation::Animator>(services.Animation);
    animator.SetController(services.Controllers.Get(controller));
    return animator;
}

struct BarButton
{
    GameObject* Object = nullptr;
    Engine::UI::Button* Button = nullptr;
};

// A button of the bar: the plate, the icon over its label, and the glint that sweeps over it.
BarButton BuildBarButton(const ScreenServices& services, GameObject& bar, const char* name, float x,
                         const char* icon, const char* label)
{
    GameObject& object = UiObject(services.Scene, name, bar.GetTransform(), L::ButtonSize, {x, 0.0f});
    SpriteImage(object, services.Sprites, "BarButton", L::ButtonPlate);
    GameObject& glint = UiObject(services.Scene, "Glint", object.GetTransform(), L::GlintSize);
    SpriteImage(glint, services.Sprites, "Glint", Engine::Rendering::Color::White()).SetRaycastTarget(false);
    glint.SetActive(false);
    GameObject& iconObject =
        UiObject(services.Scene, "Icon", object.GetTransform(), L::IconSize, {0.0f, L::IconY});
    SpriteImage(iconObject, services.Sprites, icon, L::Ink).SetRaycastTarget(false);
    GameObject& labelObject =
        UiObject(services.Scene, "Label", object.GetTransform(), {L::ButtonSize.x, 0.45f}, {0.0f, L::LabelY});
    Label(labelObject, label, L::LabelSize, L::Ink);
    return {&object, &object.AddComponent<Engine::UI::Button>()};
}

ButtonView& WithView(const ScreenServices& services, const BarButton& button, const char* controller)
{
    Engine::Animation::Animator& animator = AnimatorOn(*button.Object, services, controller);
    button.Object->AddComponent<Vantrel::Game::Utils::ButtonSound>(
        Vantrel::Modules::Audio::Model::Custom::Sounds::UI::ButtonTap, button.Button);
    return button.Object->AddComponent<ButtonView>(button.Button, &animator);
}

Engine::UI::Button& ChooserButton(const ScreenServices& services, GameObject& panel, const char* name,
                                  float y, const char* text)
{
    GameObject& object =
        UiObject(services.Scene, name, panel.GetTransform(), L::ChooserButtonSize, {0.0f, y});
    SpriteImage(object, services.Sprites, "ChooserButton", L::ChooserButton);
    GameObject& labelObject = StretchedObject(services.Scene, "Label", object.GetTransform());
    Label(labelObject, text, 0.42f, L::Ink);
    auto& button = object.AddComponent<Engine::UI::Button>();
    object.AddComponent<Vantrel::Game::Utils::ButtonSound>(
        Vantrel::Modules::Audio::Model::Custom::Sounds::UI::ButtonTap, &button);
    return button;
}
} // namespace

ScreensCanvas BuildScreensCanvas(const ScreenServices& services)
{
    ScreensCanvas built;
    GameObject& canvasObject = services.Scene.CreateObject("Screens");
    canvasObject.SetLayer(5);
    RectOf(canvasObject);
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetCamera(&services.Camera);
    canvas.SetSortingLayerId(Vantrel::Game::Constants::SortingLayers::UI());
    auto& raycaster = canvasObject.AddComponent<Engine::UI::GraphicRaycaster>(services.SortingLayers);
    built.Raycaster = services.Events.AddRaycaster(raycaster);
    built.Canvas = &canvasObject;

    GameObject& safeArea = StretchedObject(services.Scene, "SafeArea", canvasObject.GetTransform());
    safeArea.AddComponent<Vantrel::Game::Utils::SafeArea>(services.Screen, services.Application);
    built.SafeArea = &safeArea.GetTransform();

    // The dimmer lies over everything on the canvas; each popup raises it just below itself.
    GameObject& dimmer = StretchedObject(services.Scene, "FadeArea", canvasObject.GetTransform());
    auto& shade = dimmer.AddComponent<Engine::UI::Image>();
    shade.SetColor(Engine::Rendering::Color::Black().WithAlpha(0.0f));
    auto& outside = dimmer.AddComponent<Engine::UI::Button>();
    built.Dimmer = &dimmer.AddComponent<Vantrel::Game::UI::FadeArea>(services.Tweens, shade, outside);
    dimmer.SetActive(false);
    return built;
}

GameScreenObjects BuildGameScreen(const ScreenServices& services, const ScreensCanvas& canvas)
{
    Engine::Scene::Scene& scene = services.Scene;
    GameObject& chooserObject = StretchedObject(scene, "PlayWidget", *canvas.SafeArea);
    GameObject& panel = UiObject(scene, "Panel", chooserObject.GetTransform(), L::ChooserSize);
    SpriteImage(panel, services.Sprites, "Panel", L::ChooserPlate);
    // Hidden until the chooser opens (its animator keeps it so).
    panel.SetActive(false);
    GameObject& title =
        UiObject(scene, "Title", panel.GetTransform(), {L::ChooserSize.x, 0.8f}, {0.0f, L::ChooserTitleY});
    Label(title, "<b>New game</b>", 0.55f, L::ChooserInk);
    Engine::UI::Button& restart = ChooserButton(services, panel, "Restart", L::RestartY, "Replay this deal");
    Engine::UI::Button& startNew = ChooserButton(services, panel, "NewDeal", L::NewDealY, "New deal");
    Engine::Animation::Animator& chooserAnimator = AnimatorOn(chooserObject, services, "PlayWidget");
    auto& chooser = chooserObject.AddComponent<Vantrel::Game::UI::GameScreen::PlayWidgetView>(
        chooserAnimator, *canvas.Dimmer, restart, startNew);

    GameObject& screenObject = StretchedObject(scene, "GameScreen", *canvas.SafeArea);
    // Its middle on the bar's line, so that the content it slides is at rest at (0, 0).
    GameObject& bar = UiObject(scene, "Bar", screenObject.GetTransform(), {0.0f, L::BarHeight},
                               {0.0f, L::BarMargin + L::BarHeight / 2.0f});
    RectOf(bar).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    GameObject& content = StretchedObject(scene, "Content", bar.GetTransform());

    const BarButton play = BuildBarButton(services, content, "PlayButton", L::PlayX, "Icon_Play", "Play");
    const BarButton hint = BuildBarButton(services, content, "HintButton", L::HintX, "Icon_Hint", "Hint");
    const BarButton undo = BuildBarButton(services, content, "UndoButton", L::UndoX, "Icon_Undo", "Undo");
    ButtonView& playView = WithView(services, play, "GameScreenButton");
    ButtonView& hintView = WithView(services, hint, "GameScreenButton");

    GameObject& autoObject =
        UiObject(scene, "AutoCompleteButton", content.GetTransform(), L::AutoCompleteSize,
                 {0.0f, L::BarHeight / 2.0f + L::AutoCompleteGap + L::AutoCompleteSize.y / 2.0f});
    SpriteImage(autoObject, services.Sprites, "WideButton", L::AutoCompletePlate);
    GameObject& autoGlint = UiObject(scene, "Glint", autoObject.GetTransform(), L::GlintSize);
    SpriteImage(autoGlint, services.Sprites, "Glint", Engine::Rendering::Color::White())
        .SetRaycastTarget(false);
    autoGlint.SetActive(false);
    GameObject& autoIcon = UiObject(scene, "Icon", autoObject.GetTransform(), L::IconSize, {-1.55f, 0.0f});
    SpriteImage(autoIcon, services.Sprites, "Icon_Auto", L::AutoCompleteInk).SetRaycastTarget(false);
    GameObject& autoLabel = UiObject(scene, "Label", autoObject.GetTransform(), {3.2f, 0.5f}, {0.3f, 0.0f});
    Label(autoLabel, "<b>Auto-complete</b>", 0.34f, L::AutoCompleteInk);
    const BarButton autoComplete{&autoObject, &autoObject.AddComponent<Engine::UI::Button>()};
    ButtonView& autoView = WithView(services, autoComplete, "AutoCompleteButton");

    // Over the whole screen while it hides: it takes every tap and shows nothing.
    GameObject& blocker = StretchedObject(scene, "Blocker", screenObject.GetTransform());
    blocker.AddComponent<Engine::UI::Image>().SetColor(Engine::Rendering::Color::Clear());
    auto& uiBlocker = blocker.AddComponent<Vantrel::Modules::ViewModule::UIBlocker>();
    blocker.SetActive(false);

    Engine::Animation::Animator& screenAnimator = AnimatorOn(screenObject, services, "GameScreen");
    auto& screen = screenObject.AddComponent<Vantrel::Game::UI::GameScreen::GameScreen>(
        screenAnimator, chooser, *undo.Button, hintView, autoView, playView);
    screen.SetUIBlocker(uiBlocker);
    screenObject.AddComponent<Vantrel::Game::UI::GameScreen::GameScreenController>();
    screenObject.AddComponent<Vantrel::Game::UI::GameScreen::GameScreenViewController>();
    screenObject.SetActive(false);
    return {&screen, &chooser};
}
} // namespace App::Scene
