/*
 * Builds the object tree of the popup that ends a level and hands back pointers to the parts other
 * code needs. BuildLevelCompletedPopup lays out the panel, has Line make the three result rows,
 * adds the two buttons and then attaches the components that run them. While the popup runs, its
 * two start events drive two listeners side by side: the graph runner, which times the animation,
 * and GraphEventAnimator, which switches the animator that moves the panel. Both work through the
 * same bus and the same object, so they must stay together on the popup object.
 */
#include "app/Scene/LevelCompletedPopupBuilder.h"

#include "Game/UI/LevelCompletedPopup/LevelCompletedController.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "app/GameHost.h"
#include "engine/Animation/Animator.h"
#include "engine/Graph/CustomEvent.h"
#include "engine/Graph/EventBus.h"
#include "engine/Graph/GraphRunner.h"
#include "engine/Graph/ObjectVariables.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

#include <string>

namespace App::Scene
{
namespace
{
using Engine::Math::Vector2;
using Engine::Scene::GameObject;
namespace Colours = UiKit::Colours;
namespace Popup = Vantrel::Game::UI::LevelCompletedPopup;

// The graph's events and how long each animation plays (the popup animator's clips).
constexpr const char* ShowEvent = "ShowResult";
constexpr const char* HideEvent = "HideResult";
// The graph runner gets its timing from these two numbers, while the movement comes from the
// animator's clips. A clip that changes length needs the same change here, or the end is announced
// too early or too late.
constexpr float ShowSeconds = 0.35f;
constexpr float HideSeconds = 0.2f;

// The layout is measured from the panel's middle, with y upwards. The star, for example, reaches
// 3.95 + 0.65 = 4.6, just inside the panel's half height of 4.8.
constexpr Vector2 PanelSize{8.6f, 9.6f};
constexpr float StarY = 3.95f;
constexpr float StarSize = 1.3f;
constexpr float TitleY = 2.9f;
constexpr float TitleSize = 0.62f;
constexpr Vector2 LineSize{7.6f, 1.45f};
constexpr float FirstLineY = 1.35f;
// The step is the line's height of 1.45 plus a gap of 0.2, which puts the lines at 1.35, -0.3 and
// -1.95.
constexpr float LineStep = 1.65f;
// CaptionX and ValueX are the outer edges of the texts, not their middles; Line moves each box
// inwards by half its width.
constexpr float CaptionX = -3.5f;
constexpr float ValueX = 3.5f;
constexpr float ValueSize = 0.52f;
constexpr float BestSize = 0.28f;
constexpr Vector2 ButtonSize{3.5f, 0.95f};
constexpr float ButtonsY = -3.75f;
// Half the distance between the buttons' middles: with a width of 3.5 each, the gap between them
// is 2 * 1.9 - 3.5 = 0.3.
constexpr float ButtonsX = 1.9f;

// Plays the popup's animator from the graph's start events: the show event opens it, the hide
// event closes it. The graph itself announces the ends.
class GraphEventAnimator final : public Engine::Scene::Component
{
  public:
    GraphEventAnimator(Engine::Graph::EventBus& bus, Engine::Animation::Animator& animator)
        : _bus(bus), _animator(animator)
    {
    }

  protected:
    void OnEnabled() override
    {
        // The hook is made from this component's own object, so the component hears the events
        // raised for the popup object. The handler captures this, so the subscription must not
        // outlive the component.
        _subscription = _bus.Subscribe(Engine::Graph::CustomHookOf(GetGameObject()),
                                       [this](const Engine::Graph::CustomEventArgs& args)
                                       {
                                           if (args.Name == ShowEvent || args.Name == HideEvent)
                                           {
                                               // One flag serves both events: the show event sets
                                               // it to true and the hide event to false. Other
                                               // names on the hook leave it as it is.
                                               _animator.SetBool("Show", args.Name == ShowEvent);
                                           }
                                       });
    }
    // Pairs with OnEnabled, so that a popup switched off and on again holds one subscription, not
    // two.
    void OnDisabled() override { _subscription.Dispose(); }

  private:
    // Both are borrowed and must outlive this component.
    Engine::Graph::EventBus& _bus;
    Engine::Animation::Animator& _animator;
    Lifetime::Subscription _subscription;
};

// Makes one result row centred at height y. The two texts go out twice: in the returned block,
// which the popup component works with, and in objects, for the caller.
Popup::ResultBlock Line(const UiKit::Kit& kit, GameObject& panel, const char* name, const char* caption,
                        float y, ResultLineObjects& objects)
{
    GameObject& line = kit.Object(name, panel, LineSize, {0.0f, y});
    kit.Image(line, "Panel", Colours::Accent.WithAlpha(0.08f));
    // The box is 3.4 wide, so adding 1.7 to the left edge gives its middle: -3.5 + 1.7 = -1.8. The
    // current and best values mirror this from the right edge.
    GameObject& captionObject = kit.Object("Caption", line, {3.4f, LineSize.y}, {CaptionX + 1.7f, 0.0f});
    kit.Label(captionObject, caption, 0.4f, Colours::Muted, Engine::Rendering::TextAlignment::Left);

    // The value spans -0.13 to 0.57 in height and the best below it -0.605 to -0.155, so the two
    // stay apart and inside the line's half height of 0.725.
    GameObject& current = kit.Object("Current", line, {3.4f, 0.7f}, {ValueX - 1.7f, 0.22f});
    objects.Current =
        &kit.Label(current, "", ValueSize, Colours::Ink, Engine::Rendering::TextAlignment::Right);
    GameObject& best = kit.Object("Best", line, {3.4f, 0.45f}, {ValueX - 1.7f, -0.38f});
    objects.Best = &kit.Label(best, "", BestSize, Colours::Muted, Engine::Rendering::TextAlignment::Right);

    // The star and the label hang under one parent, so switching the mark on or off takes both
    // along.
    GameObject& mark = kit.Object("Mark", line, {2.6f, 0.7f}, {-0.2f, 0.0f});
    GameObject& star = kit.Object("Star", mark, {0.6f, 0.6f}, {-0.95f, 0.0f});
    kit.Image(star, "Icon_Star", Colours::Gold);
    GameObject& label = kit.Object("Label", mark, {1.9f, 0.6f}, {0.35f, 0.0f});
    kit.Label(label, "<b>NEW BEST</b>", 0.26f, Colours::Gold.WithAlpha(1.0f),
              Engine::Rendering::TextAlignment::Left);
    mark.SetActive(false);
    objects.Mark = &mark;

    return Popup::ResultBlock{&kit.Animator(line, "ResultBlock"), objects.Current, objects.Best};
}
} // namespace

LevelCompletedPopupObjects BuildLevelCompletedPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root,
                                                    Engine::Graph::EventBus& bus)
{
    LevelCompletedPopupObjects objects;
    GameObject& popupObject = kit.Fill("LevelCompletedPopup", *root.SafeArea);
    GameObject& panel = kit.Object("Panel", popupObject, PanelSize);
    kit.Image(panel, "Panel", Colours::Panel, true);
    GameObject& star = kit.Object("Star", panel, {StarSize, StarSize}, {0.0f, StarY});
    kit.Image(star, "Icon_Star", Colours::Gold);
    GameObject& title = kit.Object("Title", panel, {PanelSize.x, 0.9f}, {0.0f, TitleY});
    kit.Label(title, "<b>Well done!</b>", TitleSize, Colours::Ink);

    const Popup::ResultBlock score = Line(kit, panel, "ScoreLine", "Score", FirstLineY, objects.Score);
    const Popup::ResultBlock time = Line(kit, panel, "TimeLine", "Time", FirstLineY - LineStep, objects.Time);
    const Popup::ResultBlock moves =
        Line(kit, panel, "MovesLine", "Moves", FirstLineY - 2 * LineStep, objects.Moves);

    UiKit::ButtonSpec newDeal;
    newDeal.Name = "NewDealButton";
    newDeal.Size = ButtonSize;
    newDeal.Position = {ButtonsX, ButtonsY};
    newDeal.Colour = Colours::Positive;
    newDeal.Label = "<b>New deal</b>";
    newDeal.LabelSize = 0.38f;
    const UiKit::ButtonParts newDealButton = kit.Button(panel, newDeal);
    // Copied once newDeal is complete, so size and label size carry over and just the differing
    // fields are set again. Anything set on newDeal above this line reaches the replay button too.
    UiKit::ButtonSpec restart = newDeal;
    restart.Name = "RestartButton";
    restart.Position = {-ButtonsX, ButtonsY};
    restart.Colour = Colours::Accent;
    restart.Label = "<b>Replay</b>";
    const UiKit::ButtonParts restartButton = kit.Button(panel, restart);

    auto& variables = popupObject.AddComponent<Engine::Graph::ObjectVariables>();
    // The variables, the graph's animation list and GraphEventAnimator must agree on the event
    // names, which is why they take them from the same constants.
    variables.Values().Set(Popup::LevelCompletedPopup::Constants::ShowTrigger, std::string(ShowEvent));
    variables.Values().Set(Popup::LevelCompletedPopup::Constants::HideTrigger, std::string(HideEvent));
    objects.Graph = &popupObject.AddComponent<Engine::Graph::GraphRunner>(
        bus, kit.Host().Animation(),
        std::vector<Engine::Graph::GraphAnimation>{{ShowEvent, ShowSeconds}, {HideEvent, HideSeconds}});
    auto& animator = kit.Animator(popupObject, "LevelCompletedPopup");
    popupObject.AddComponent<GraphEventAnimator>(bus, animator);

    // Designated initialisers must follow the order in which the struct declares its fields, so
    // time comes before score here although the score line stands higher on the panel.
    objects.Popup = &popupObject.AddComponent<Popup::LevelCompletedPopup>(Popup::LevelCompletedPopupParts{
        .FadeArea = root.Dimmer,
        .ScriptMachine = objects.Graph,
        .TimeBlock = time,
        .ScoreBlock = score,
        .MovesBlock = moves,
        .NewDealButton = newDealButton.Button,
        .RestartButton = restartButton.Button,
    });
    objects.Controller = &popupObject.AddComponent<Popup::LevelCompletedController>();
    objects.NewDealButton = newDealButton.Button;
    objects.RestartButton = restartButton.Button;
    // Comes last, once the tree and its components are complete. GraphEventAnimator subscribes
    // when enabled, so the popup has to be active before the show event is raised, or the panel
    // doesn't move.
    popupObject.SetActive(false);
    return objects;
}
} // namespace App::Scene
