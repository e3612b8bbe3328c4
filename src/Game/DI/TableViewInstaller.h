#pragma once

#include "Core/DI/Installer.h"

#include <vector>

// Numbers the scene's pile views and binds the table view over them: the i-th tableau pile in
// scene order is Desk i, the i-th foundation Foundation i, the waste Waste 0 and the stock Stock 0;
// ITableView is one TableView (single) over the facades in the order desks, foundations, waste,
// stock, with the selection pile. The scene objects must outlive the container's use of them.

namespace Vantrel::Game::Piles
{
class PileFacade;
class SelectionPile;
} // namespace Vantrel::Game::Piles

namespace Vantrel::Game::DI
{
class TableViewInstaller final : public Core::DI::Installer<TableViewInstaller>
{
  public:
    struct SceneObjects
    {
        Piles::PileFacade* StockPile = nullptr;
        Piles::PileFacade* WastePile = nullptr;
        std::vector<Piles::PileFacade*> DeskPiles;
        std::vector<Piles::PileFacade*> FoundationPiles;
        Piles::SelectionPile* SelectionPile = nullptr;
    };

    explicit TableViewInstaller(SceneObjects scene) : _scene(std::move(scene)) {}

  protected:
    void InstallBindings() override;

  private:
    SceneObjects _scene;
};
} // namespace Vantrel::Game::DI
