/*
 * Lays out a three-column strip at the top of the safe area and hands back pointers to its texts,
 * view and controller. Column builds one caption and value pair and returns only the value's text;
 * BuildGamePanel calls it three times, fills in the starting values and makes the view from those
 * texts.
 */
#include "app/Scene/GamePanelBuilder.h"

#include "Game/UI/GamePanel/GamePanelController.h"
#include "Game/UI/GamePanel/GamePanelView.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

namespace App::Scene
{
namespace
{
using Engine::Math::Vector2;
using Engine::Scene::GameObject;
namespace Colours = UiKit::Colours;

// Hung from the top edge of the safe area, one line high, so the table keeps the room below it.
constexpr Vector2 TopCentre{0.5f, 1.0f};
constexpr Vector2 StripSize{7.8f, 0.56f};
constexpr float StripY = -0.34f;
constexpr float ColumnWidth = 2.5f;
constexpr float CaptionWidth = 1.25f;
constexpr float CaptionSize = 0.22f;
constexpr float ValueWidth = 1.35f;
constexpr float ValueSize = 0.36f;

// "CAPTION value": the caption right-aligned before the middle of its column, the value after it.
Engine::UI::Text& Column(const UiKit::Kit& kit, GameObject& strip, const char* name, const char* caption,
                         float x)
{
    GameObject& column = kit.Object(name, strip, {ColumnWidth, StripSize.y}, {x, 0.0f});
    // With the column's middle at 0, the caption box runs from -1.3 to -0.05 and the value box
    // from 0.05 to 1.4, so a longer value grows to the right and leaves the caption in place. The
    // last column sits at 2.5, which puts the end of its value box at 3.9, half the strip's width.
    GameObject& captionObject =
        kit.Object("Caption", column, {CaptionWidth, StripSize.y}, {-CaptionWidth / 2.0f - 0.05f, 0.0f});
    kit.Label(captionObject, caption, CaptionSize, Colours::White.WithAlpha(0.7f),
              Engine::Rendering::TextAlignment::Right);
    GameObject& value =
        kit.Object("Value", column, {ValueWidth, StripSize.y}, {ValueWidth / 2.0f + 0.05f, 0.0f});
    return kit.Label(value, "", ValueSize, Colours::White, Engine::Rendering::TextAlignment::Left);
}
} // namespace

GamePanelObjects BuildGamePanel(const UiKit::Kit& kit, const UiKit::UiRoot& root)
{
    GamePanelObjects objects;
    GameObject& strip = kit.Object("GamePanel", *root.SafeArea, StripSize, {0.0f, StripY}, TopCentre);
    kit.Image(strip, "Pill", Colours::Strip);
    objects.Time = &Column(kit, strip, "Time", "TIME", -ColumnWidth);
    objects.Score = &Column(kit, strip, "Score", "SCORE", 0.0f);
    objects.Moves = &Column(kit, strip, "Moves", "MOVES", ColumnWidth);
    objects.Time->SetText("00:00");
    objects.Score->SetText("0");
    objects.Moves->SetText("0");
    // The view is constructed from the three texts, so the columns have to be built first.
    objects.View = &strip.AddComponent<Vantrel::Game::UI::GamePanel::GamePanelView>(
        *objects.Time, *objects.Score, *objects.Moves);
    objects.Controller = &strip.AddComponent<Vantrel::Game::UI::GamePanel::GamePanelController>();
    return objects;
}
} // namespace App::Scene
