/*
 * Checks how layer accessors turn names into indexes through the tables that EngineLayers::Use
 * puts in place. The tables count only while the returned handle lives, so each test keeps its
 * handle in a local and leaves none behind for the next.
 */
#include "Game/Constants/EngineLayers.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Constants/SortingLayers.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Layers.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace Vantrel::Game::Constants;
using GameSortingLayers = Vantrel::Game::Constants::SortingLayers;

Engine::Scene::LayerNames GameLayerNames()
{
    Engine::Scene::LayerNames names;
    names.SetName(8, "Cards");
    names.SetName(9, "CardsAnimation");
    names.SetName(10, "Piles");
    return names;
}

// Takes a plain function pointer, so an accessor can be passed by its address. Only
// MissingLayerError is caught; another exception escapes and fails the test.
std::string ErrorOf(int (*resolve)())
{
    try
    {
        resolve();
    }
    catch (const MissingLayerError& error)
    {
        return error.what();
    }
    return "";
}

TEST(EngineLayers, LayersResolveToTheIndexesOfTheirNames)
{
    const Engine::Scene::LayerNames names = GameLayerNames();
    const Engine::Rendering::SortingLayers sorting;
    const auto handle = EngineLayers::Use(names, sorting);

    EXPECT_EQ(LayerMasks::Cards(), 8);
    EXPECT_EQ(LayerMasks::CardsAnimation(), 9);
    EXPECT_EQ(LayerMasks::Piles(), 10);
    EXPECT_EQ(LayerMasks::UI(), 5); // one of the engine's own layers
}

TEST(EngineLayers, MissingLayersAndMissingTablesAreClearErrors)
{
    // No tables are in use yet, and the message must name the call that is needed.
    EXPECT_NE(ErrorOf(&LayerMasks::Cards).find("EngineLayers::Use"), std::string::npos);

    const Engine::Scene::LayerNames names; // the engine's layers only
    Engine::Rendering::SortingLayers sorting;
    const auto handle = EngineLayers::Use(names, sorting);
    EXPECT_EQ(ErrorOf(&LayerMasks::Cards), "The layer \"Cards\" is not defined in the scene's layer names");
    EXPECT_EQ(ErrorOf(&GameSortingLayers::UI), "The sorting layer \"UI\" is not defined");
}

TEST(EngineLayers, ValuesAreResolvedAgainWhenTheTablesChangeHands)
{
    Engine::Rendering::SortingLayers first;
    first.Add("Cards");
    const int firstUi = first.Add("UI");
    Engine::Rendering::SortingLayers second;
    const int secondUi = second.Add("UI");
    // The first table holds an extra layer ahead of UI. If both ids were equal, a stale value from
    // the first table would pass the last check unnoticed.
    ASSERT_NE(firstUi, secondUi);
    const Engine::Scene::LayerNames names = GameLayerNames();

    {
        const auto handle = EngineLayers::Use(names, first);
        EXPECT_EQ(GameSortingLayers::UI(), firstUi);
    }
    // The handle went out of scope, so the id resolved a moment ago must not be served from a
    // cache.
    EXPECT_THROW(GameSortingLayers::UI(), MissingLayerError);
    const auto handle = EngineLayers::Use(names, second);
    EXPECT_EQ(GameSortingLayers::UI(), secondUi);
}

TEST(EngineLayers, ReleasingAnOlderHandleKeepsTheNewerTables)
{
    const Engine::Scene::LayerNames names = GameLayerNames();
    const Engine::Rendering::SortingLayers sorting;
    auto older = EngineLayers::Use(names, sorting);
    const auto newer = EngineLayers::Use(names, sorting);
    // The older handle is released after the newer Use; it must not take away tables that are no
    // longer its own.
    older.Dispose();
    EXPECT_EQ(LayerMasks::Cards(), 8);
}
} // namespace
