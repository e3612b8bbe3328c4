/*
 * Builds the tutorial popup from a table of lessons: each entry gives a heading, a text and a
 * function that draws its picture. BuildTutorialPopup lays out the panel, makes one page and one
 * mark per lesson, then the buttons, and last hands all of them to the popup component. The small
 * drawing helpers only create objects under the parent they are given, so a lesson can combine
 * them freely. The popup object is switched off once everything is in place.
 */
#include "app/Scene/TutorialPopupBuilder.h"

#include "Game/UI/TutorialPopup/TutorialController.h"
#include "Game/UI/TutorialPopup/TutorialPage.h"
#include "Game/UI/TutorialPopup/TutorialPopup.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <string>

namespace App::Scene
{
namespace
{
using Engine::Math::Vector2;
using Engine::Scene::GameObject;
namespace Colours = UiKit::Colours;

// Positions are measured from the centre of the parent, with y upwards. The panel therefore runs
// from -5.7 to 5.7 in height, and the title at 4.95 sits just under its top edge.
constexpr Vector2 PanelSize{8.8f, 11.4f};
constexpr float TitleY = 4.95f;
constexpr float TitleSize = 0.55f;
constexpr Vector2 CloseButtonSize{0.95f, 0.95f};
constexpr Vector2 CloseButtonPosition{3.75f, 5.05f};
// The pages area spans y from -3.35 to 4.25 in the panel, which leaves the marks at -3.75 and the
// buttons at -4.65 clear below it.
constexpr Vector2 PagesSize{8.0f, 7.6f};
constexpr float PagesY = 0.45f;
constexpr Vector2 DrawingSize{7.4f, 3.6f};
constexpr float DrawingY = 1.55f;
constexpr float HeadingY = -1.05f;
constexpr float HeadingSize = 0.48f;
constexpr float BodyY = -2.65f;
constexpr float BodySize = 0.34f;
constexpr float MarksY = -3.75f;
constexpr float MarkSpacing = 0.42f;
constexpr float MarkSize = 0.24f;
constexpr Vector2 ArrowSize{0.95f, 0.95f};
// Used with both signs, to put the two arrows at equal distances from the OK button. An arrow's
// inner edge is at 3.55 - 0.475 = 3.075, well outside the OK button's 1.6.
constexpr float ArrowX = 3.55f;
constexpr float ArrowY = -4.65f;
constexpr Vector2 OkButtonSize{3.2f, 0.95f};
constexpr float OkButtonY = -4.65f;
constexpr Vector2 CardSize{1.05f, 1.5f};

// A face-up card of the drawings: rank and suit in the card's colour on a white card.
void MiniCard(const UiKit::Kit& kit, GameObject& parent, const std::string& name, const std::string& label,
              bool red, Vector2 position)
{
    GameObject& card = kit.Object(name, parent, CardSize, position);
    kit.Image(card, "Panel", Colours::White);
    GameObject& edge = kit.Fill("Edge", card);
    kit.Image(edge, "PanelOutline", Colours::Muted.WithAlpha(0.45f));
    // Near the top, as a card shows its rank: it stays seen under a card laid over it.
    GameObject& text = kit.Object("Label", card, {CardSize.x, 0.55f}, {0.0f, CardSize.y / 2.0f - 0.36f});
    // The colour comes from `red` alone and is not worked out from the suit in the label, so a
    // caller has to pass true for hearts (2665) and diamonds (2666) and false for spades (2660)
    // and clubs (2663).
    kit.Label(text, label, 0.42f, red ? Engine::Rendering::Color{0.78f, 0.14f, 0.16f, 1.0f} : Colours::Ink);
}

void CardBack(const UiKit::Kit& kit, GameObject& parent, const std::string& name, Vector2 position)
{
    GameObject& card = kit.Object(name, parent, CardSize, position);
    kit.Image(card, "Panel", Colours::Accent);
    // With no position given the inner frame is centred, leaving a border of 0.1 on each side.
    GameObject& inner = kit.Object("Inner", card, {CardSize.x - 0.2f, CardSize.y - 0.2f});
    kit.Image(inner, "PanelOutline", Colours::White.WithAlpha(0.6f));
}

void Icon(const UiKit::Kit& kit, GameObject& parent, const std::string& sprite, Vector2 position, float size,
          Engine::Rendering::Color colour)
{
    // The sprite's name also names the object, so two icons with the same sprite in one drawing
    // would share a name.
    GameObject& icon = kit.Object(sprite, parent, {size, size}, position);
    kit.Image(icon, sprite, colour);
}

// A round button face as the game screen shows it, for the pages that name one.
void RoundIcon(const UiKit::Kit& kit, GameObject& parent, const std::string& sprite, Vector2 position)
{
    GameObject& disc = kit.Object(sprite + "Button", parent, {1.3f, 1.3f}, position);
    kit.Image(disc, "Disc", Colours::Accent);
    // The icon is a child of the disc at its centre, so it moves with the disc.
    Icon(kit, disc, sprite, {}, 0.75f, Colours::White);
}

// One page of the tutorial. Draw is a plain function pointer, so the lambdas below cannot capture
// anything and get all they need through their parameters.
struct Lesson
{
    const char* Heading;
    const char* Body;
    void (*Draw)(const UiKit::Kit& kit, GameObject& drawing);
};

// The order here is the order of the pages. An added entry gets its page and mark from the loop in
// BuildTutorialPopup without further changes. Line breaks in the texts are set by hand, and the
// drawings have to stay within DrawingSize, 3.7 to either side of the centre and 1.8 up and down.
const Lesson Lessons[] = {
    {"The goal", "Move all 52 cards to the four foundations,\none suit on each, from the Ace up to the King.",
     [](const UiKit::Kit& kit, GameObject& drawing)
     {
         MiniCard(kit, drawing, "Ace", "A\u2665", true, {-1.9f, 0.1f});
         MiniCard(kit, drawing, "Two", "2\u2665", true, {-0.63f, 0.1f});
         MiniCard(kit, drawing, "Three", "3\u2665", true, {0.63f, 0.1f});
         // The arrow stands for the ranks left out. It covers x from 1.4 to 2.1, between the
         // three's right edge at 1.155 and the king's left edge at 2.325.
         Icon(kit, drawing, "Icon_Arrow", {1.75f, 0.1f}, 0.7f, Colours::Ink);
         MiniCard(kit, drawing, "King", "K\u2665", true, {2.85f, 0.1f});
     }},
    {"Tap a card", "Tap a face-up card and it jumps to\nthe best place it can go.",
     [](const UiKit::Kit& kit, GameObject& drawing)
     {
         MiniCard(kit, drawing, "Seven", "7\u2660", false, {-1.6f, 0.1f});
         Icon(kit, drawing, "Icon_Hand", {-1.25f, -0.85f}, 0.95f, Colours::Ink);
         Icon(kit, drawing, "Icon_Arrow", {0.0f, 0.1f}, 0.7f, Colours::Ink);
         MiniCard(kit, drawing, "Eight", "8\u2665", true, {1.6f, 0.35f});
         // Made after the eight so that it lies over it, half a unit lower. Its top edge is at
         // -0.15 + 0.75 = 0.6, below the centre of the eight's label at 0.35 + 0.39 = 0.74, so the
         // rank underneath can still be read.
         MiniCard(kit, drawing, "Placed", "7\u2660", false, {1.6f, -0.15f});
     }},
    {"Drag cards",
     "Drag a card or a run onto a card one rank\nhigher of the other colour. Only a King\ngoes on an empty "
     "pile.",
     [](const UiKit::Kit& kit, GameObject& drawing)
     {
         MiniCard(kit, drawing, "Nine", "9\u2663", false, {-1.6f, 0.4f});
         // Overlaps the nine by the same half unit, so the two show as a run. The black nine leads
         // it, and so fits on the red ten to the right.
         MiniCard(kit, drawing, "Eight", "8\u2666", true, {-1.6f, -0.1f});
         Icon(kit, drawing, "Icon_Arrow", {0.0f, 0.1f}, 0.7f, Colours::Ink);
         MiniCard(kit, drawing, "Ten", "10\u2665", true, {1.6f, 0.1f});
     }},
    {"The stock",
     "Tap the stock to turn its top card onto\nthe waste. Once it is empty, tap it again\nto turn the waste "
     "back over.",
     [](const UiKit::Kit& kit, GameObject& drawing)
     {
         CardBack(kit, drawing, "Stock", {-1.6f, 0.1f});
         Icon(kit, drawing, "Icon_Arrow", {0.0f, 0.1f}, 0.7f, Colours::Ink);
         MiniCard(kit, drawing, "Waste", "Q\u2663", false, {1.6f, 0.1f});
         // Sits below the stock card, whose bottom edge is at -0.65, to show the waste being
         // turned back over.
         Icon(kit, drawing, "Icon_Cycle", {-1.6f, -1.35f}, 0.6f, Colours::Ink);
     }},
    {"Undo and hint", "Undo takes back your last move.\nHint shows you a move you can make.",
     [](const UiKit::Kit& kit, GameObject& drawing)
     {
         RoundIcon(kit, drawing, "Icon_Undo", {-1.2f, 0.1f});
         RoundIcon(kit, drawing, "Icon_Hint", {1.2f, 0.1f});
     }},
    {"Auto-complete", "Once every card on the table is face up,\nauto-complete plays the rest for you.",
     [](const UiKit::Kit& kit, GameObject& drawing) {
         RoundIcon(kit, drawing, "Icon_AutoComplete", {0.0f, 0.1f});
     }},
};

UiKit::ButtonParts RoundButton(const UiKit::Kit& kit, GameObject& parent, const char* name, const char* icon,
                               Vector2 size, Vector2 position, Engine::Rendering::Color colour)
{
    UiKit::ButtonSpec spec;
    spec.Name = name;
    spec.Size = size;
    spec.Position = position;
    spec.Background = "Disc";
    spec.Colour = colour;
    spec.Icon = icon;
    // Half the width of the disc: 0.475 for a button 0.95 wide.
    spec.IconSize = size.x * 0.5f;
    return kit.Button(parent, spec);
}
} // namespace

TutorialPopupObjects BuildTutorialPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root)
{
    TutorialPopupObjects objects;
    GameObject& popupObject = kit.Fill("TutorialPopup", *root.SafeArea);
    GameObject& panel = kit.Object("Panel", popupObject, PanelSize);
    kit.Image(panel, "Panel", Colours::Panel, true);

    GameObject& title = kit.Object("Title", panel, {PanelSize.x, 0.8f}, {0.0f, TitleY});
    kit.Label(title, "<b>How to play</b>", TitleSize, Colours::Ink);
    const UiKit::ButtonParts close = RoundButton(kit, panel, "CloseButton", "Icon_Close", CloseButtonSize,
                                                 CloseButtonPosition, Colours::Muted);

    GameObject& pagesObject = kit.Object("Pages", panel, PagesSize, {0.0f, PagesY});
    GameObject& marks = kit.Object("Marks", panel, {PanelSize.x, MarkSize}, {0.0f, MarksY});
    // Taken from the table, so that pages, marks and the centring of the marks follow the number
    // of lessons.
    const int count = static_cast<int>(std::size(Lessons));
    std::vector<Vantrel::Game::UI::TutorialPopup::TutorialPage*> pages;
    for (int i = 0; i < count; ++i)
    {
        const Lesson& lesson = Lessons[i];
        GameObject& page = kit.Fill("Page" + std::to_string(i + 1), pagesObject);
        // The content is kept apart from the page so that it can be switched off alone, while the
        // page object that carries the animator and the TutorialPage component stays active.
        GameObject& content = kit.Fill("Content", page);
        GameObject& drawing = kit.Object("Drawing", content, DrawingSize, {0.0f, DrawingY});
        lesson.Draw(kit, drawing);
        GameObject& heading = kit.Object("Heading", content, {PagesSize.x, 0.7f}, {0.0f, HeadingY});
        kit.Label(heading, std::string("<b>") + lesson.Heading + "</b>", HeadingSize, Colours::Ink);
        GameObject& body = kit.Object("Body", content, {PagesSize.x, 1.8f}, {0.0f, BodyY});
        kit.Label(body, lesson.Body, BodySize, Colours::Muted);
        content.SetActive(false);
        // Appended once per lesson, as `pages` is, so the same index means the same lesson in both
        // lists.
        objects.PageContents.push_back(&content);

        // Centres the row of marks whatever their number. With six lessons the first is at (0 -
        // 2.5) * 0.42 = -1.05 and the last at 1.05.
        const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * MarkSpacing;
        GameObject& mark = kit.Object("Mark" + std::to_string(i + 1), marks, {MarkSize, MarkSize}, {x, 0.0f});
        kit.Image(mark, "Disc", Colours::Switch);
        // The accent disc covers the plain one completely when active, which is how a mark can
        // stand out. It starts switched off, as the contents do.
        GameObject& fill = kit.Fill("Fill", mark);
        kit.Image(fill, "Disc", Colours::Accent);
        fill.SetActive(false);

        auto& pageAnimator = kit.Animator(page, "TutorialPage");
        auto& markAnimator = kit.Animator(mark, "TutorialMark");
        // One component receives both animators, so a page and its mark are driven from the same
        // place.
        pages.push_back(
            &page.AddComponent<Vantrel::Game::UI::TutorialPopup::TutorialPage>(pageAnimator, markAnimator));
    }

    const UiKit::ButtonParts prev =
        RoundButton(kit, panel, "PrevButton", "Icon_Prev", ArrowSize, {-ArrowX, ArrowY}, Colours::Accent);
    const UiKit::ButtonParts next =
        RoundButton(kit, panel, "NextButton", "Icon_Next", ArrowSize, {ArrowX, ArrowY}, Colours::Accent);
    // Filled in directly because RoundButton makes a disc with an icon, while this button carries
    // a label and keeps the spec's default background.
    UiKit::ButtonSpec ok;
    ok.Name = "OkButton";
    ok.Size = OkButtonSize;
    ok.Position = {0.0f, OkButtonY};
    ok.Colour = Colours::Positive;
    ok.Label = "<b>OK</b>";
    ok.LabelSize = 0.42f;
    const UiKit::ButtonParts okButton = kit.Button(panel, ok);

    auto& animator = kit.Animator(popupObject, "PopupShowHide");
    // Runs after the pages and buttons exist, since the parts take pointers to them. The page list
    // is moved into the popup and must not be used afterwards; callers get the contents through
    // PageContents instead. Designated initialisers have to keep the order in which
    // TutorialPopupParts declares its members.
    objects.Popup = &popupObject.AddComponent<Vantrel::Game::UI::TutorialPopup::TutorialPopup>(
        Vantrel::Game::UI::TutorialPopup::TutorialPopupParts{
            .FadeArea = root.Dimmer,
            .Animator = &animator,
            .OkButton = okButton.Button,
            .CloseButton = close.Button,
            .Pages = std::move(pages),
            .NextButton = next.Button,
            .PrevButton = prev.Button,
        });
    objects.Controller = &popupObject.AddComponent<Vantrel::Game::UI::TutorialPopup::TutorialController>();
    objects.OkButton = okButton.Button;
    objects.CloseButton = close.Button;
    objects.PrevButton = prev.Button;
    objects.NextButton = next.Button;
    // Done last, with all children and components in place. The pages under it were left active,
    // so activating this one object brings them back with it, their contents still hidden.
    popupObject.SetActive(false);
    return objects;
}
} // namespace App::Scene
