#pragma once

#include <array>
#include <string_view>

// The keys under which the game and its services keep values in the storage module. All() lists
// exactly these keys, in the order the storage dump shows them (the groups' keys in declaration
// order, then the top-level ones): the dump shows the values of these keys and of no other, so
// keys stored elsewhere (the settings model, the developer switch, the proxy entries) never appear
// in it.

namespace Vantrel::Game::Constants
{
struct StorageConstants
{
    static constexpr std::string_view UserId = "user_id";
    // The number of won matches.
    static constexpr std::string_view FinishedMatchesAmount = "finished_matches_amount";
    static constexpr std::string_view FirstLaunchDateTime = "first_launch_date_time";
    static constexpr std::string_view FirstLaunchTutorial = "first_launch_tutorial";
    static constexpr std::string_view EasyMatchesOrder = "easy_matches_order";

    // The best results of the deals that keep them (not the match engine's result record).
    struct MatchResult
    {
        // Minutes as a float; -1 when none.
        static constexpr std::string_view BestTime = "best_time";
        static constexpr std::string_view BestMoves = "best_moves";
        static constexpr std::string_view BestScore = "best_score";
    };

    struct Reporting
    {
        static constexpr std::string_view CrashEvent = "crash_event";
    };

    struct Debug
    {
        static constexpr std::string_view ForceBiToProd = "force_bi_to_prod";
        static constexpr std::string_view ForceSendEvents = "force_send_events";
    };

    static constexpr std::array<std::string_view, 11> All() noexcept
    {
        return {MatchResult::BestTime,
                MatchResult::BestMoves,
                MatchResult::BestScore,
                Reporting::CrashEvent,
                Debug::ForceBiToProd,
                Debug::ForceSendEvents,
                UserId,
                FinishedMatchesAmount,
                FirstLaunchDateTime,
                FirstLaunchTutorial,
                EasyMatchesOrder};
    }
};
} // namespace Vantrel::Game::Constants
