#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;

TEST(TablePlayTests, TheFirstMatchIsDealtOntoTheTableAsTheModelSays)
{
    E2eHost app;
    TableDriver table(app);
    table.WaitForMatch();

    EXPECT_EQ(table.Table().Cards().size(), 52u);
    EXPECT_EQ(table.ViewsDifferFromModel(), "");
}
} // namespace
} // namespace Vantrel::Tests::E2e
