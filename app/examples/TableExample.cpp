/*
 * Lays out a fixed solitaire table from atlas sprites, with draggable cards, a particle burst and
 * an optional popup, and separately a clock label. BuildTableExample registers the sorting layers
 * and sets up the camera, then deals one shuffled deck through a Builder, which turns each face
 * into a small tree of sprites. A running index moves through the deck, so the order of the
 * dealing steps decides which card lands where. The result only points at objects in the scene,
 * for the caller to drive.
 */
#include "TableExample.h"

#include "CardDrag.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleBurstRenderer.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <array>
#include <string>

namespace Examples
{
using namespace Engine;
using Math::Vector2;
using Math::Vector3;

namespace
{
struct CardFace
{
    char Suit; // H D S C
    int Rank;  // 1 = Ace .. 13 = King
};

// Indexed by rank directly, with slot 0 as filler: 1 gives "A", 10 gives "10" and 13 gives "K". A
// rank outside 1 to 13 has no code.
const std::array<const char*, 14> RankCodes = {"",  "A", "2", "3",  "4", "5", "6",
                                               "7", "8", "9", "10", "J", "Q", "K"};

bool IsRed(char suit)
{
    return suit == 'H' || suit == 'D';
}

// Tableau spacing below a face-down and a face-up card.
constexpr float ClosedSpacing = CardHeight / 6.0f;
constexpr float OpenSpacing = CardHeight / 3.0f;
// Columns are 1.6 apart and start at -3 * 1.6 = -4.8, so the seven piles run from -4.8 to 4.8 with
// the fourth at x = 0.
constexpr float PileStep = 1.6f;
constexpr float LeftPileX = -3.0f * PileStep;
constexpr float TopRowY = 2.9f;
constexpr float TableauY = 0.75f;

// Holds what every card and placeholder needs, so that the dealing code passes only a face, a
// place and an order. It is used only while the table is built.
class Builder
{
  public:
    Builder(Scene::Scene& scene, const Rendering::SpriteAtlas& atlas, int cardsLayer,
            const Rendering::Camera& camera)
        : _scene(scene), _atlas(atlas), _cardsLayer(cardsLayer), _camera(camera)
    {
    }

    // The name serves as both the object's name and the atlas key, so it has to match a sprite
    // exactly.
    Scene::GameObject& Sprite(Scene::Transform& parent, const std::string& name, int order)
    {
        Scene::GameObject& object = _scene.CreateObject(name, &parent);
        auto& renderer = object.AddComponent<Rendering::SpriteRenderer>();
        renderer.SetSprite(_atlas.Get(name));
        renderer.SetSortingLayerId(_cardsLayer);
        renderer.SetSortingOrder(order);
        return object;
    }

    // Splits a card in two: the root holds position, sorting, collider and dragging, and the
    // "Face" child holds the turn that shows front or back. Turning a card over therefore leaves
    // its place and its press area alone.
    Scene::GameObject& Card(CardFace face, Vector3 position, bool open, int order)
    {
        const std::string suit(1, face.Suit);
        const std::string colour = IsRed(face.Suit) ? "R" : "B";
        // For the ace of hearts the sprites are "TL_R_A", "TR_H", "M_H_A", "BL_H" and "BR_R_A":
        // two corners go by colour and rank, the other two by suit alone.
        const std::string rank = RankCodes[static_cast<std::size_t>(face.Rank)];
        Scene::GameObject& root = _scene.CreateObject(suit + rank);
        root.GetTransform().SetLocalPosition(position);
        // Sorts the card as one unit, so the orders 0 to 2 of its sprites count only within it.
        // CardDrag raises this group's order to lift the whole card.
        auto& group = root.AddComponent<Rendering::SortingGroup>();
        group.SetSortingLayerId(_cardsLayer);
        group.SetSortingOrder(order);
        root.AddComponent<Events::BoxCollider2D>(Vector2{CardWidth, CardHeight});
        root.AddComponent<CardDrag>(_camera);

        Scene::GameObject& inner = _scene.CreateObject("Face", &root.GetTransform());
        inner.GetTransform().SetLocalEulerAngles({0.0f, open ? 0.0f : 180.0f, 0.0f});
        Sprite(inner.GetTransform(), "BG_U", 0);
        Corner(Sprite(inner.GetTransform(), "TL_" + colour + "_" + rank, 1), -1, 1);
        Corner(Sprite(inner.GetTransform(), "TR_" + suit, 1), 1, 1);
        Sprite(inner.GetTransform(), "M_" + suit + "_" + rank, 1);
        Corner(Sprite(inner.GetTransform(), "BL_" + suit, 1), -1, -1);
        Corner(Sprite(inner.GetTransform(), "BR_" + colour + "_" + rank, 1), 1, -1);
        Scene::GameObject& back = Sprite(inner.GetTransform(), "Card_Back", 2);
        // The two turns add up. On a closed card 180 + 180 = 360 brings the back round to the
        // camera, and order 2 puts it over the marks; on an open card it faces away.
        back.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        return root;
    }

    // Puts a corner mark with its outer edges on the card's edges; x and y say which corner (-1 or 1).
    static void Corner(Scene::GameObject& mark, int x, int y)
    {
        // Expects a mark made by Sprite, which always has a renderer with a sprite set; neither
        // pointer is checked.
        const Rendering::Sprite& sprite = *mark.GetComponent<Rendering::SpriteRenderer>()->GetSprite();
        // The pivot need not be central, so the distances to the sprite's two edges are worked out
        // separately. With a mark 0.4 wide, pivot 0.25 and a card 2 wide, the left corner gets -1
        // + 0.1 = -0.9 and the right corner 1 - 0.3 = 0.7, and both marks end flush with the edge.
        const float left = sprite.PivotX * sprite.WorldWidth();
        const float below = sprite.PivotY * sprite.WorldHeight();
        const float px = x < 0 ? -CardWidth / 2.0f + left : CardWidth / 2.0f - (sprite.WorldWidth() - left);
        const float py =
            y < 0 ? -CardHeight / 2.0f + below : CardHeight / 2.0f - (sprite.WorldHeight() - below);
        mark.GetTransform().SetLocalPosition({px, py, 0.0f});
    }

    void Placeholder(const std::string& name, Vector2 position)
    {
        Scene::GameObject& object = _scene.CreateObject(name);
        object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
        auto& renderer = object.AddComponent<Rendering::SpriteRenderer>();
        renderer.SetSprite(_atlas.Get(name));
        renderer.SetSortingLayerId(_cardsLayer);
        // Cards at rest have orders from 0 up, so -1 keeps the empty slot beneath any card on it.
        renderer.SetSortingOrder(-1);
    }

  private:
    Scene::Scene& _scene;
    const Rendering::SpriteAtlas& _atlas;
    int _cardsLayer;
    // Each card's CardDrag keeps a pointer to this camera long after the builder is gone.
    const Rendering::Camera& _camera;
};

// A fixed deal: the same table on every run.
std::vector<CardFace> Deck()
{
    std::vector<CardFace> deck;
    for (char suit : {'H', 'S', 'D', 'C'})
        for (int rank = 1; rank <= 13; ++rank)
            deck.push_back({suit, rank});
    // The constant seed is what makes the deal repeatable; another value gives another table.
    std::uint32_t state = 7;
    // A Fisher-Yates shuffle from the end: each position swaps with one at or below it and is then
    // final.
    for (std::size_t i = deck.size() - 1; i > 0; --i)
    {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform.
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat quickly, so eight are dropped. The first
        // state is 7 * 1664525 + 1013904223 = 1025555898; shifted it is 4006077, and modulo 52
        // that is 49, so the last card, the king of clubs, changes places with the jack.
        std::swap(deck[i], deck[(state >> 8) % (i + 1)]);
    }
    return deck;
}

UI::RectTransform& Rect(Scene::GameObject& object)
{
    if (auto* rect = object.GetComponent<UI::RectTransform>())
        return *rect;
    return object.AddComponent<UI::RectTransform>();
}
} // namespace

// Returns the label with no text set; the caller writes the time into it. It can be used without
// the table, so it registers the "UI" layer itself when that is absent.
UI::Text& BuildClockLabel(Scene::Scene& scene, Rendering::SortingLayers& layers, Rendering::Camera& camera)
{
    if (layers.IdOf("UI") < 0)
        layers.Add("UI");
    Scene::GameObject& canvasObject = scene.CreateObject("Clock Canvas");
    auto& canvas = canvasObject.AddComponent<UI::Canvas>();
    canvas.SetCamera(&camera);
    canvas.SetSortingLayerId(layers.IdOf("UI"));
    // Below the popup's orders of 200 and 250 on the same layer, so an open popup and its dimmer
    // cover the clock.
    canvas.SetSortingOrder(100);
    Scene::GameObject& label = scene.CreateObject("Clock", &canvasObject.GetTransform());
    // Anchored to the middle of the canvas's top edge, so the label stays there when the view
    // changes shape.
    Rect(label).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    Rect(label).SetSizeDelta({2.4f, 0.6f});
    Rect(label).SetAnchoredPosition({0.0f, -0.35f});
    auto& text = label.AddComponent<UI::Text>();
    text.SetFontSize(0.4f);
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    return text;
}

TableExample BuildTableExample(Scene::Scene& scene, const Rendering::SpriteAtlas& atlas,
                               Rendering::SortingLayers& layers, Rendering::Camera& camera,
                               Animation::AnimationDriver& animation, bool withPopup)
{
    // A negative id means the layer does not exist yet. Checking first lets the caller register
    // layers beforehand and keeps a second call from adding them twice.
    if (layers.IdOf("Cards") < 0)
        layers.Add("Cards");
    if (layers.IdOf("Effects") < 0)
        layers.Add("Effects");
    if (layers.IdOf("UI") < 0)
        layers.Add("UI");
    const int cardsLayer = layers.IdOf("Cards");

    TableExample table;
    // At z = -10 the camera stays in front of both the resting cards at 0 and a dragged one at -1.
    camera.GetTransform().SetLocalPosition({0.0f, 0.4f, -10.0f});
    camera.SetOrthographicSize(4.4f);
    camera.SetBackgroundColor({0.05f, 0.38f, 0.2f, 1.0f});
    table.Camera = &camera;

    Builder build(scene, atlas, cardsLayer, *table.Camera);
    build.Placeholder("Placeholder_Stock", {LeftPileX, TopRowY});
    build.Placeholder("Placeholder_Waste", {LeftPileX + PileStep, TopRowY});
    // The foundations take columns 3 to 6, x = 0 to 4.8, above the last four piles; column 2 stays
    // empty beside the fanned waste.
    for (int i = 0; i < 4; ++i)
        build.Placeholder("Placeholder_Foundation",
                          {LeftPileX + PileStep * static_cast<float>(3 + i), TopRowY});

    const std::vector<CardFace> deck = Deck();
    // The steps below use 28 + 18 + 3 + 2 + 1 = 52 cards, the whole deck. The index is not
    // checked, so dealing more in one step means dealing fewer in another.
    std::size_t next = 0;
    for (int pile = 0; pile < 7; ++pile)
    {
        float y = TableauY;
        for (int index = 0; index <= pile; ++index)
        {
            const bool open = index == pile;
            // The index in the pile is also the sorting order, so each card covers the one above
            // it. The third pile has cards at 0.75, then one and two closed steps lower, with
            // orders 0, 1 and 2.
            table.Cards.push_back(
                &build.Card(deck[next++], {LeftPileX + PileStep * pile, y, 0.0f}, open, index));
            y -= open ? OpenSpacing : ClosedSpacing;
        }
    }
    // Stock: 18 face down, slightly stepped so the pile reads as a stack.
    for (int index = 0; index < 18; ++index)
        table.Cards.push_back(&build.Card(
            deck[next++], {LeftPileX + 0.004f * index, TopRowY + 0.004f * index, 0.0f}, false, index));
    // Waste: the top three fanned to the right.
    for (int index = 0; index < 3; ++index)
        table.Cards.push_back(&build.Card(
            deck[next++], {LeftPileX + PileStep + 0.3f * static_cast<float>(index), TopRowY, 0.0f}, true,
            index));
    // Foundation: two cards, the top one showing.
    for (int index = 0; index < 2; ++index)
        table.Cards.push_back(
            &build.Card(deck[next++], {LeftPileX + PileStep * 3.0f, TopRowY, 0.0f}, true, index));
    // One card on its way from the stock to the waste, half turned and tilted.
    Scene::GameObject& flipping =
        build.Card(deck[next++], {LeftPileX + PileStep * 0.55f, TopRowY - 0.35f, 0.0f}, true, 100);
    // Its order of 100 keeps this card above the resting ones but under a dragged card's 500.
    flipping.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -5.0f});
    // Child 0 is "Face", the only child Card gives the root. Turning it alone sets the flip and
    // leaves the tilt on the root.
    flipping.GetTransform().GetChild(0).GetGameObject().GetTransform().SetLocalEulerAngles(
        {0.0f, 60.0f, 0.0f});
    table.Cards.push_back(&flipping);
    table.FlippingCard = &flipping;

    // A burst over the foundation, as when a card lands.
    Scene::GameObject& burst = scene.CreateObject("Burst");
    burst.GetTransform().SetLocalPosition({LeftPileX + PileStep * 4.0f, TopRowY, 0.0f});
    // With a rate of 0 the burst of 24 is the sole source of particles, and without looping it
    // happens once.
    auto& particles = burst.AddComponent<Particles::ParticleSystem>(
        animation,
        Particles::ParticleEmitterSettings{
            .Duration = 1.0f, .Loop = false, .StartLifetime = 1.0f, .RateOverTime = 0.0f, .Burst = 24});
    auto& particleSettings = burst.AddComponent<Particles::ParticleSystemRenderer>();
    particleSettings.SetSortingLayerId(layers.IdOf("Effects"));
    auto& burstRenderer = burst.AddComponent<Rendering::ParticleBurstRenderer>();
    burstRenderer.SetSprite(atlas.Get("TR_D"));
    burstRenderer.SetSpeed(1.2f);
    burstRenderer.SetStartSize(0.25f);
    // Started before the popup check, so the burst plays with or without a popup.
    particles.Play();

    if (!withPopup)
        return table;

    // The popup: a dimmer over the whole table, and a panel with a title and a button above it.
    Scene::GameObject& canvasObject = scene.CreateObject("Popup Canvas");
    auto& canvas = canvasObject.AddComponent<UI::Canvas>();
    canvas.SetCamera(table.Camera);
    canvas.SetSortingLayerId(layers.IdOf("UI"));
    canvas.SetSortingOrder(200);
    table.PopupCanvas = &canvasObject;
    // Only created here; the caller gets it in the result to connect it to an event system.
    table.PopupRaycaster = &canvasObject.AddComponent<UI::GraphicRaycaster>(layers);

    Scene::GameObject& dimmer = scene.CreateObject("FadeArea", &canvasObject.GetTransform());
    auto& dimmerImage = dimmer.AddComponent<UI::Image>();
    dimmerImage.SetColor({0.0f, 0.0f, 0.0f, 0.7f});
    Rect(dimmer).Stretch();

    Scene::GameObject& popup = scene.CreateObject("Popup", &canvasObject.GetTransform());
    auto& popupCanvas = popup.AddComponent<UI::Canvas>();
    // Gives the panel its own place in the sorting, 250 against the parent canvas's 200, so it
    // lies above the dimmer.
    popupCanvas.SetOverrideSorting(true);
    popupCanvas.SetSortingLayerId(layers.IdOf("UI"));
    popupCanvas.SetSortingOrder(250);
    Rect(popup).SetSizeDelta({5.2f, 3.0f});
    Rect(popup).SetAnchoredPosition({2.2f, -1.2f});
    auto& panel = popup.AddComponent<UI::Image>();
    panel.SetColor({0.95f, 0.93f, 0.85f, 1.0f});
    table.Popup = &popup;

    Scene::GameObject& title = scene.CreateObject("Title", &popup.GetTransform());
    Rect(title).SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    // A zero size delta makes the title exactly as large as its anchored area: the full 5.2 width
    // and the top 0.45 * 3 = 1.35 of the panel.
    Rect(title).SetSizeDelta({0.0f, 0.0f});
    table.Title = &title.AddComponent<UI::Text>();
    table.Title->SetText("<b>Well played!</b>\nMoves <color=#C0392B>87</color>");
    table.Title->SetFontSize(0.42f);
    table.Title->SetColor({0.1f, 0.1f, 0.1f, 1.0f});

    Scene::GameObject& button = scene.CreateObject("NewDealButton", &popup.GetTransform());
    Rect(button).SetSizeDelta({2.6f, 0.8f});
    Rect(button).SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
    auto& buttonImage = button.AddComponent<UI::Image>();
    buttonImage.SetColor({0.16f, 0.45f, 0.75f, 1.0f});
    // No click action is attached here; the caller adds one through the result.
    table.PopupButton = &button.AddComponent<UI::Button>();
    Scene::GameObject& label = scene.CreateObject("Label", &button.GetTransform());
    Rect(label).Stretch();
    auto& labelText = label.AddComponent<UI::Text>();
    labelText.SetText("New deal");
    labelText.SetFontSize(0.36f);
    // Lets a press on the caption reach the button's image below it.
    labelText.SetRaycastTarget(false);
    return table;
}
} // namespace Examples
