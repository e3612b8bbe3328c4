/*
 * Checks the sorting orders given to card animations and the depth computed from a layer and an
 * order. The animation orders come from a counter shared by the whole program, so the first test
 * resets it before relying on its numbers. The depth test builds its own layer list and puts it in
 * use before asking for any depth.
 */
#include "Game/Constants/EngineLayers.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Layers.h"

#include <gtest/gtest.h>

namespace
{
using Vantrel::Game::Helpers::SortingOrderHelper;

TEST(SortingOrderHelper, FlightOrdersRiseFrom101AfterEveryReset)
{
    SortingOrderHelper::ResetAnimationSortingOrder();
    // Each call moves the counter on, so two calls in a row never return the same order.
    EXPECT_EQ(SortingOrderHelper::LastCardAnimationSortingOrder(), 101);
    EXPECT_EQ(SortingOrderHelper::LastCardAnimationSortingOrder(), 102);
    SortingOrderHelper::ResetAnimationSortingOrder();
    EXPECT_EQ(SortingOrderHelper::LastCardAnimationSortingOrder(), 101);

    EXPECT_FALSE(SortingOrderHelper::IsAnimationSortingOrder(99));
    EXPECT_TRUE(SortingOrderHelper::IsAnimationSortingOrder(100));
}

TEST(SortingOrderHelper, LayerZFollowsTheLayersPlaceAndTheOrder)
{
    Engine::Rendering::SortingLayers layers;
    const int cards = layers.Add("Cards");
    const int ui = layers.Add("UI");
    // Inserted below: takes place 0, and "Default" moves up to 1.
    const int table = layers.InsertBelow("Table", "Default");
    const Engine::Scene::LayerNames names;
    const auto handle = Vantrel::Game::Constants::EngineLayers::Use(names, layers);

    // The places are Table 0, Default 1, Cards 2, UI 3, and z is -(place + order / 10000). For UI
    // with order 200 that is -(3 + 0.02) = -3.02.
    EXPECT_FLOAT_EQ(SortingOrderHelper::GetLayerZ(table, 7), -0.0007f);
    EXPECT_FLOAT_EQ(SortingOrderHelper::GetLayerZ(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(SortingOrderHelper::GetLayerZ(cards, 5), -2.0005f);
    EXPECT_FLOAT_EQ(SortingOrderHelper::GetLayerZ(ui, 200), -3.02f);
    // An id that belongs to no layer gives 0, whatever the order.
    EXPECT_EQ(SortingOrderHelper::GetLayerZ(1234, 5), 0.0f);
}
} // namespace
