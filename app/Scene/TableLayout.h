#pragma once

#include "Game/Constants/CardConstants.h"
#include "engine/Math/Vector2.h"

// Where the table lies, in world units, for a phone held upright. The whole table fits a box of
// 10 by 17.78 units (9:16) round the world origin, which the main camera always shows whole: on a
// narrower screen it shows more above and below, on a wider one more at the sides. Above the piles
// is room for the game panel, below the tableau for the buttons.
//
//   top row    foundations in columns 0 to 3, the waste in column 5 (its fan reaches leftwards into
//              column 4), the stock in column 6
//   tableau    seven piles in columns 0 to 6, fanning downwards

namespace App::Scene
{
struct TableLayout
{
    static constexpr Engine::Math::Vector2 Card = Vantrel::Game::Constants::CardConstants::CardSize;

    static constexpr float BoxWidth = 10.0f;
    static constexpr float BoxHeight = BoxWidth * 16.0f / 9.0f;
    static constexpr Engine::Math::Vector2 BoxCentre{0.0f, 0.0f};

    static constexpr int Columns = 7;
    static constexpr float ColumnStep = 1.4f;
    // Left to right, from column 0.
    static constexpr float ColumnX(int column) noexcept
    {
        return (static_cast<float>(column) - static_cast<float>(Columns - 1) / 2.0f) * ColumnStep;
    }

    // Room for the game panel above the top row, and between the rows.
    static constexpr float PanelBand = 1.3f;
    static constexpr float RowGap = 0.35f;
    static constexpr float TopRowY = BoxHeight / 2.0f - PanelBand - Card.y / 2.0f;
    static constexpr float TableauY = TopRowY - Card.y - RowGap;

    static constexpr int DeskPiles = 7;
    static constexpr int FoundationPiles = 4;
    static constexpr int FirstFoundationColumn = 0;
    static constexpr int WasteColumn = 5;
    static constexpr int StockColumn = 6;

    // The drop highlight stands out this far round a card.
    static constexpr float HighlightMargin = 0.09f;

    // The orders of the pile objects' own sprites within the "Table" sorting layer.
    static constexpr int PlaceholderOrder = 0;
    static constexpr int HighlightOrder = 1;
    // The order of the dragged stack's group within the "Drag" sorting layer.
    static constexpr int DragOrder = 0;
};
} // namespace App::Scene
