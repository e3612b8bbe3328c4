/*
 * Creates the table's piles under one root object, then equips the camera and the event system,
 * and returns pointers into what it made. The pile builders do the work for each pile; this code
 * decides the kind, name, position and order. The pointers refer to objects living in the scene,
 * so they are good only as long as those objects are.
 */
#include "app/Scene/TableBuilder.h"

#include "Game/Utils/CameraBoundsFit.h"
#include "Game/Utils/DynamicDragThreshold.h"
#include "app/Scene/PileViewBuilder.h"
#include "app/Scene/SelectionPileBuilder.h"
#include "app/Scene/TableLayout.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

#include <string>

namespace App::Scene
{
namespace
{
// Green baize.
constexpr Engine::Rendering::Color TableColour{0.05f, 0.38f, 0.2f, 1.0f};
} // namespace

TableScene BuildTable(Engine::Scene::Scene& scene, TableSceneServices services,
                      const Engine::Rendering::SpriteAtlas& pileSprites)
{
    // Held until the function returns, so the batch spans every object and component created
    // below.
    Engine::Scene::Scene::CallbackBatch batch(scene);
    TableScene table;
    Engine::Scene::GameObject& root = scene.CreateObject("Table");
    Engine::Scene::Transform* parent = &root.GetTransform();

    // Index i is both the column and the place in DeskPiles. Columns are centred on x = 0: column
    // 0 lies at (0 - 3) * 1.4 = -4.2 and column 6 at 4.2. Changing the order of creation would
    // renumber the piles.
    for (int i = 0; i < TableLayout::DeskPiles; ++i)
    {
        table.DeskPiles.push_back(&BuildPileView(scene, parent, PileKind::Desk, "Desk " + std::to_string(i),
                                                 {TableLayout::ColumnX(i), TableLayout::TableauY},
                                                 pileSprites));
    }
    for (int i = 0; i < TableLayout::FoundationPiles; ++i)
    {
        // Foundations start at column 0, so the last of the four is in column 3, at x = 0.
        const float x = TableLayout::ColumnX(TableLayout::FirstFoundationColumn + i);
        table.FoundationPiles.push_back(&BuildPileView(scene, parent, PileKind::Foundation,
                                                       "Foundation " + std::to_string(i),
                                                       {x, TableLayout::TopRowY}, pileSprites));
    }
    table.WastePile =
        &BuildPileView(scene, parent, PileKind::Waste, "Waste",
                       {TableLayout::ColumnX(TableLayout::WasteColumn), TableLayout::TopRowY}, pileSprites);
    table.StockPile =
        &BuildPileView(scene, parent, PileKind::Stock, "Stock",
                       {TableLayout::ColumnX(TableLayout::StockColumn), TableLayout::TopRowY}, pileSprites);
    table.SelectionPile = &BuildSelectionPile(scene, parent);
    table.CardPool = &scene.CreateObject("CardPool", parent).GetTransform();

    Engine::Scene::GameObject& camera = services.Camera;
    // A camera object without a Camera component keeps its background, but still gets the box and
    // the fit.
    if (auto* view = camera.GetComponent<Engine::Rendering::Camera>())
    {
        view->SetBackgroundColor(TableColour);
    }
    auto& box = camera.AddComponent<Engine::Events::BoxCollider2D>(
        Engine::Math::Vector2{TableLayout::BoxWidth, TableLayout::BoxHeight}, TableLayout::BoxCentre);
    box.SetEnabled(false);
    table.CameraFit = &camera.AddComponent<Vantrel::Game::Utils::CameraBoundsFit>(services.Screen);
    // This object is created without a parent, so it stands beside "Table" and not under it.
    scene.CreateObject("EventSystem")
        .AddComponent<Vantrel::Game::Utils::DynamicDragThreshold>(services.Events, services.Screen);
    return table;
}
} // namespace App::Scene
