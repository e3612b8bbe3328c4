// A deal converted for the table: every pile's cards, bottom card first, each card already naming the pile
// it is meant for and whether it lies face up.
#pragma once

#include "Modules/Match/Model/CardInfo.h"

#include <string>
#include <vector>

namespace Vantrel::Modules::Match::Model
{

struct CardsLayout
{
    std::string Id;
    std::string RawId;
    std::vector<CardInfo> Waste;
    std::vector<CardInfo> Stock;
    std::vector<std::vector<CardInfo>> Desks;
    std::vector<std::vector<CardInfo>> Foundations;
};

} // namespace Vantrel::Modules::Match::Model
