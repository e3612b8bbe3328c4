// The results of the moves made in the current match, oldest first.
#pragma once

#include "Modules/Match/Model/MoveResult.h"

#include <span>
#include <stdexcept>
#include <vector>

namespace Vantrel::Modules::Match::Model
{

// Keeps the match's results in a vector used as a stack: Add copies a result onto the end, and
// Last and both RemoveLast forms work on that same end. Callers reach it through the interface,
// while MatchModel's MoveModel holds the final class by value. Last gives a writable reference
// into the vector, so it must not be kept across a later Add, Clear or RemoveLast.
class IMoveHistory
{
  public:
    virtual ~IMoveHistory() = default;

    virtual std::span<const MoveResult> Moves() const = 0;
    virtual void Clear() = 0;
    virtual void Add(const MoveResult& result) = 0;
    virtual MoveResult& Last() = 0;
    // Removes the newest entry; an empty history is a caller's error (std::out_of_range).
    virtual void RemoveLast() = 0;
    virtual void RemoveLast(MoveResult& result) = 0;
};

class MoveHistory final : public IMoveHistory
{
  public:
    // Room reserved up front, not a limit: a 513th result still goes in, but the vector then
    // reallocates.
    static constexpr std::size_t ReservedMoves = 512;

    MoveHistory() { _moves.reserve(ReservedMoves); }

    std::span<const MoveResult> Moves() const override { return _moves; }
    void Clear() override { _moves.clear(); }
    void Add(const MoveResult& result) override { _moves.push_back(result); }
    MoveResult& Last() override
    {
        ThrowIfEmpty();
        return _moves.back();
    }
    void RemoveLast() override
    {
        ThrowIfEmpty();
        _moves.pop_back();
    }
    void RemoveLast(MoveResult& result) override
    {
        // Checked before the output is written, so a throw leaves the caller's result untouched.
        ThrowIfEmpty();
        result = _moves.back();
        _moves.pop_back();
    }

  private:
    void ThrowIfEmpty() const
    {
        if (_moves.empty())
        {
            throw std::out_of_range("The move history is empty");
        }
    }

    std::vector<MoveResult> _moves;
};

} // namespace Vantrel::Modules::Match::Model
