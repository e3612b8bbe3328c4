/*
 * Measures how many foundation moves have come in a row, by moves and by time, and attaches both
 * counts to a move's result. It keeps no counter: the counts are worked out anew from the move
 * history and the foundations, so they stay right after an undo. The move being measured must
 * already be the last entry of the history.
 */
#include "Modules/Match/Interactor/MoveStreakInteractor.h"

#include "Modules/Match/Model/MoveRecordExtensions.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>

namespace Vantrel::Modules::Match::Interactor
{

using Model::MoveResult;
using Model::PileType;

namespace
{

// The "##.##" number form: up to two decimals, no trailing zeros, no leading zero before the point.
std::size_t FormatSeconds(char* buffer, std::size_t size, float seconds)
{
    int written = std::snprintf(buffer, size, "%.2f", static_cast<double>(seconds));
    if (written <= 0)
    {
        return 0;
    }
    // snprintf reports the length it wanted; a truncated text holds only size - 1 characters.
    auto length = std::min(static_cast<std::size_t>(written), size - 1);
    // The text has two decimals, so stripping stops at the point and whole tens keep their zeros:
    // 12.50 gives 12.5, 100.00 gives 100, 0.25 gives .25, and 0.00 ends up empty.
    while (length > 0 && buffer[length - 1] == '0')
    {
        --length;
    }
    if (length > 0 && buffer[length - 1] == '.')
    {
        --length;
    }
    std::size_t start = 0;
    if (length > 1 && buffer[0] == '0' && buffer[1] == '.')
    {
        start = 1;
    }
    else if (length == 1 && buffer[0] == '0')
    {
        length = 0;
    }
    for (std::size_t i = 0; i + start < length; ++i)
    {
        buffer[i] = buffer[i + start];
    }
    // The text is not terminated at its new length, so the caller has to use the returned count.
    return length - start;
}

} // namespace

Score::Model::MoveStreakInfo MoveStreakInteractor::GetStreak() const
{
    Score::Model::MoveStreakInfo info;
    const auto moves = _model->Move.History.Moves();
    // If the newest move did not go to a foundation there is no streak, and the info is returned
    // as constructed.
    if (moves.empty() || !IsTo(moves.back(), PileType::Foundation))
    {
        return info;
    }
    for (auto entry = moves.rbegin(); entry != moves.rend(); ++entry)
    {
        // Any other move ends this count: foundation, stock tap, foundation, foundation gives 2.
        if (!IsTo(*entry, PileType::Foundation) || entry->IsUndo)
        {
            break;
        }
        ++info.StreakByMoves;
    }

    // One bit per card index, to tell quickly whether a card is still on a foundation.
    std::bitset<Model::DeckSize> onFoundations;
    for (const Model::IPile* foundation : _model->Table->Foundations())
    {
        for (const Model::ICardInfo* card : foundation->Cards())
        {
            onFoundations.set(static_cast<std::size_t>(card->Id().Index()));
        }
    }
    // Walk the foundation moves of cards still there, newest first, each card once (its newest move).
    std::bitset<Model::DeckSize> seen;
    const MoveResult* newer = nullptr;
    // The newest foundation move counts as the first of its own streak.
    info.StreakByTime = 1;
    for (auto entry = moves.rbegin(); entry != moves.rend(); ++entry)
    {
        if (!IsTo(*entry, PileType::Foundation) || entry->Cards.Empty())
        {
            // Unlike the count by moves, this one passes over other moves; only time can end it.
            continue;
        }
        const auto index = static_cast<std::size_t>(entry->Cards.Front()->Id().Index());
        // Skips cards that have since left the foundations and older moves of a card already
        // counted, so moving one card down and up again cannot lengthen the streak.
        if (!onFoundations.test(index) || seen.test(index))
        {
            continue;
        }
        seen.set(index);
        if (newer != nullptr)
        {
            // The gap is measured between neighbouring counted moves, not from the newest one. If
            // the period were 5, times 20, 16, 12 and 3 would give 3: gaps of 4 and 4 pass, and 9
            // ends the walk.
            if (newer->Time - entry->Time > StreakTimePeriod)
            {
                break;
            }
            ++info.StreakByTime;
        }
        newer = &*entry;
    }
    return info;
}

void MoveStreakInteractor::ApplyStreak(MoveResult& result)
{
    if (!result.IsSuccess)
    {
        return;
    }
    const auto info = GetStreak();
    // Both the log and the clock may be absent. Without a log only the line is skipped, and the
    // streak is still attached.
    if (_log != nullptr && IsTo(result, PileType::Foundation))
    {
        char seconds[32];
        const float now = _clock != nullptr ? _clock->RealTimeSinceStartup() : 0.0f;
        const std::size_t length = FormatSeconds(seconds, sizeof seconds, now);
        char line[96];
        // The precision argument limits the print to the counted characters, as `seconds` has no
        // terminator there.
        const int written = std::snprintf(line, sizeof line, "time=%.*s streak = %d",
                                          static_cast<int>(length), seconds, info.StreakByTime);
        if (written > 0)
        {
            _log->Debug(std::string_view(line, std::min(static_cast<std::size_t>(written), sizeof line - 1)));
        }
    }
    // Added for every successful move, including those that did not go to a foundation.
    result.Extras.Add(info);
}

} // namespace Vantrel::Modules::Match::Interactor
