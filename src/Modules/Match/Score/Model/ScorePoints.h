// The points of the score rules, and the infos a scored move carries.
#pragma once

#include "Modules/Match/Model/MoveExtras.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Vantrel::Modules::Match::Score::Model
{

struct ScorePoints
{
    static constexpr int Undo = -2;
    static constexpr int StockFlip = -100;
    static constexpr int Every10Seconds = -2;
    static constexpr int MoveToDesk = 5;
    static constexpr int OpenedInDesk = 5;
    static constexpr int MoveToFoundation = 10;
    static constexpr int BasicTimeModifier = 700000;
    static constexpr int FromFoundation = -10;
};

enum class ScoreReason : std::int32_t
{
    OpenCard = 0,
    MoveToDesk = 1,
    MoveToFoundation = 2,
};

// The points a move brought and the positive parts of them by reason.
struct MoveScoreInfo : Match::Model::IMoveInfo
{
    int Score = 0;
    std::array<std::optional<int>, 3> Details{};

    std::optional<int> Detail(ScoreReason reason) const { return Details[static_cast<std::size_t>(reason)]; }
    void SetDetail(ScoreReason reason, int points) { Details[static_cast<std::size_t>(reason)] = points; }
};

struct MoveStreakInfo : Match::Model::IMoveInfo
{
    int StreakByMoves = 0;
    int StreakByTime = 0;
};

} // namespace Vantrel::Modules::Match::Score::Model
