#pragma once

#include <string_view>

namespace Vantrel::Game::Constants
{
struct GeneralConstants
{
    // The application's id in event records and crash reports, and the prefix of the log files.
    static constexpr std::string_view AppId = "tavik";
    // While fewer matches than this have been won, every new deal is an easy one.
    static constexpr int EasyGameAmount = 3;
};
} // namespace Vantrel::Game::Constants
