/*
 * Searches for a winning line depth first on a compact copy of the table, then translates that
 * line for the engine. Solve loads the layout into a State; Search plays the obvious foundation
 * moves, skips positions met before and tries the remaining moves in order of score. Each step is
 * recorded as a LineMove while the state changes, so state and line must always advance together.
 * Replay later performs the steps on a real match, and ToScript writes them as script words.
 */
#include "Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

namespace Vantrel::Tools::Deals
{

namespace M = Modules::Match::Model;

namespace
{

constexpr int Desks = 7;
// A generated desk has at most 6 face-down cards, and a full run from King to Ace on top of them
// makes 19.
constexpr int MaxDesk = 20;
constexpr int MaxTalon = M::DeckSize;

// Card codes: suit * 13 + rank number (King 0 .. Ace 12). Value: Ace 1 .. King 13.
int Suit(std::uint8_t card)
{
    return card / 13;
}
// Card 34 has suit 2 (34 / 13) and value 5 (13 - 34 % 13).
int Value(std::uint8_t card)
{
    return 13 - card % 13;
}
// Suits 0 and 1 are the red ones, 2 and 3 the black ones; IsSafeToFound relies on this pairing
// too.
bool IsRed(std::uint8_t card)
{
    return Suit(card) < 2;
}
bool FitsOnDesk(std::uint8_t card, std::uint8_t top)
{
    return IsRed(card) != IsRed(top) && Value(top) - Value(card) == 1;
}

// Cards run from the bottom up: [0, Down) lie face down and [Down, Count) face up. Between moves a
// desk with cards keeps Down below Count, which TurnUp restores after cards leave.
struct Desk
{
    std::array<std::uint8_t, MaxDesk> Cards{};
    std::uint8_t Count = 0;
    std::uint8_t Down = 0;
};

struct State
{
    std::array<Desk, Desks> Tableau{};
    // Stock and waste as one sequence in drawing order: the waste is [0, Pos), its top at Pos - 1; the stock
    // is [Pos, Size), its top at Pos.
    std::array<std::uint8_t, MaxTalon> Talon{};
    std::uint8_t TalonSize = 0;
    std::uint8_t Pos = 0;
    std::array<std::uint8_t, 4> Found{};                  // cards on the foundation of each suit
    std::array<std::int8_t, 4> FoundPile{-1, -1, -1, -1}; // engine foundation index of each suit
    std::uint8_t UsedFoundations = 0;
};

// Each step can be undone (a shifted xor, a multiplication by an odd number), so two different
// inputs never mix to the same value.
std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

// Identifies a position for the set of visited ones. FoundPile and UsedFoundations are left out on
// purpose: which engine pile a suit occupies does not change what can be played.
std::uint64_t Hash(const State& s)
{
    std::array<std::uint64_t, Desks> desks{};
    for (int d = 0; d < Desks; ++d)
    {
        std::uint64_t h = 0x1234567u + s.Tableau[d].Down;
        for (int i = 0; i < s.Tableau[d].Count; ++i)
        {
            h = Mix(h * 131 + s.Tableau[d].Cards[i] + 1);
        }
        desks[d] = h;
    }
    // Desks are interchangeable for the search.
    std::sort(desks.begin(), desks.end());
    std::uint64_t h = s.Pos;
    for (auto d : desks)
    {
        h = Mix(h ^ d);
    }
    for (int i = 0; i < s.TalonSize; ++i)
    {
        h = Mix(h * 137 + s.Talon[i] + 7);
    }
    for (int f = 0; f < 4; ++f)
    {
        h = Mix(h * 17 + s.Found[f]);
    }
    return h;
}

class Search
{
  public:
    // At most `cap` calls get as far as inserting a hash, so the reserved set need not grow during
    // the search. The memory is taken up front and rises with the cap.
    Search(std::size_t cap) : _cap(cap) { _seen.reserve(cap * 2); }

    // Returns true with the full line in `line`; on false the line is back to the length it had on
    // entry. `state` is changed in place, which is why each candidate works on its own copy. False
    // means that the generated moves were exhausted, unless HitCap is set, in which case the
    // question stays open.
    bool Run(State& state, std::vector<LineMove>& line)
    {
        if (++_nodes > _cap)
        {
            _hitCap = true;
            return false;
        }
        const std::size_t mark = line.size();
        AutoMoves(state, line);
        if (IsWon(state))
        {
            return true;
        }
        // Hashed after the automatic moves, so positions that settle into the same one are
        // searched once. Inserting before going deeper also ends cycles, such as a card going back
        // and forth between foundation and desk.
        if (!_seen.insert(Hash(state)).second)
        {
            line.resize(mark);
            return false;
        }
        std::vector<Candidate> candidates;
        Generate(state, candidates);
        // The stable sort keeps equal scores in the order they were generated, so the same layout
        // and cap give the same line.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
        for (const Candidate& candidate : candidates)
        {
            State next = state;
            // One candidate can add many steps, since reaching a talon card records every draw.
            // The line is therefore cut back to a saved length, not by a single step.
            const std::size_t before = line.size();
            Apply(next, candidate, line);
            if (Run(next, line))
            {
                return true;
            }
            line.resize(before);
            // Once the cap is hit, each level leaves its loop here and the whole recursion
            // unwinds.
            if (_hitCap)
            {
                break;
            }
        }
        line.resize(mark);
        return false;
    }

    std::size_t Nodes() const { return _nodes; }
    bool HitCap() const { return _hitCap; }

  private:
    enum class Source
    {
        Desk,
        Talon,
        Foundation,
    };
    enum class Target
    {
        Desk,
        Foundation,
    };
    // A move to try. A talon candidate may name any card of stock or waste, not just the waste
    // top; the draws it takes are worked out in Apply.
    struct Candidate
    {
        Source From;
        int FromIndex; // desk, talon position, or suit
        int Count;     // cards from a desk
        Target To;
        int ToIndex; // desk, or suit
        int Score;
    };

    static bool IsWon(const State& s)
    {
        return s.Found[0] + s.Found[1] + s.Found[2] + s.Found[3] == M::DeckSize;
    }

    // Found counts the cards of a suit, so with 4 on the foundation only the card of value 5 fits.
    static bool CanFound(const State& s, std::uint8_t card) { return s.Found[Suit(card)] == Value(card) - 1; }

    static bool IsSafeToFound(const State& s, std::uint8_t card)
    {
        const int value = Value(card);
        // Only an Ace could be placed on a 2, and Aces go up themselves, so nothing is lost by
        // moving these at once.
        if (value <= 2)
        {
            return true;
        }
        // Picks the first suit of the other colour. A black 5 goes up by itself only when both red
        // foundations have reached 4, because then no red 4 can still need it as a place on the
        // desks.
        const int other1 = IsRed(card) ? 2 : 0;
        return s.Found[other1] >= value - 1 && s.Found[other1 + 1] >= value - 1;
    }

    static M::PileId DeskPile(int d) { return M::PileId(M::PileType::Desk, d); }
    static M::PileId WastePile() { return M::PileId(M::PileType::Waste, 0); }
    static M::PileId StockPile() { return M::PileId(M::PileType::Stock, 0); }

    // A suit gets the next free engine pile when its first card goes up and keeps it from then on.
    // The assignment is part of State, so backtracking to an earlier copy undoes it.
    static M::PileId FoundationPile(State& s, int suit)
    {
        if (s.FoundPile[suit] < 0)
        {
            s.FoundPile[suit] = static_cast<std::int8_t>(s.UsedFoundations++);
        }
        return M::PileId(M::PileType::Foundation, s.FoundPile[suit]);
    }

    // With 4 cards of which 3 are face down, taking the top leaves Count 3 and Down 3, so Down
    // becomes 2. No step is recorded for the turn.
    static void TurnUp(Desk& desk)
    {
        if (desk.Count > 0 && desk.Down == desk.Count)
        {
            --desk.Down;
        }
    }

    // Draws until the talon card at `index` is the waste top, recycling when needed.
    static void BringToWasteTop(State& s, int index, std::vector<LineMove>& line)
    {
        // The card is buried in the waste, so the stock must be drawn out and recycled first. With
        // 24 cards, Pos 10 and index 4 this records 14 taps, a recycle and 5 more taps, ending at
        // Pos 5.
        if (index + 1 < s.Pos)
        {
            while (s.Pos < s.TalonSize)
            {
                line.push_back({LineMove::Kind::StockTap, StockPile(), WastePile(), 1});
                ++s.Pos;
            }
            line.push_back({LineMove::Kind::Recycle, WastePile(), StockPile(), s.TalonSize});
            s.Pos = 0;
        }
        while (s.Pos < index + 1)
        {
            line.push_back({LineMove::Kind::StockTap, StockPile(), WastePile(), 1});
            ++s.Pos;
        }
    }

    // Needs Pos above 0. The stock part moves down one slot to close the gap: with Pos 5 of 24,
    // slot 4 is taken, Pos becomes 4 and the next draw is the same card as before.
    static std::uint8_t TakeWasteTop(State& s)
    {
        const std::uint8_t card = s.Talon[s.Pos - 1];
        std::copy(s.Talon.begin() + s.Pos, s.Talon.begin() + s.TalonSize, s.Talon.begin() + s.Pos - 1);
        --s.TalonSize;
        --s.Pos;
        return card;
    }

    static void AutoMoves(State& s, std::vector<LineMove>& line)
    {
        bool moved = true;
        // Repeats until a full pass moves nothing, since one card going up can make way for
        // another on a desk already passed.
        while (moved)
        {
            moved = false;
            for (int d = 0; d < Desks; ++d)
            {
                Desk& desk = s.Tableau[d];
                if (desk.Count == 0)
                {
                    continue;
                }
                const std::uint8_t top = desk.Cards[desk.Count - 1];
                if (CanFound(s, top) && IsSafeToFound(s, top))
                {
                    line.push_back({LineMove::Kind::Cards, DeskPile(d), FoundationPile(s, Suit(top)), 1});
                    ++s.Found[Suit(top)];
                    --desk.Count;
                    TurnUp(desk);
                    moved = true;
                }
            }
            if (s.Pos > 0)
            {
                const std::uint8_t top = s.Talon[s.Pos - 1];
                if (CanFound(s, top) && IsSafeToFound(s, top))
                {
                    line.push_back({LineMove::Kind::Cards, WastePile(), FoundationPile(s, Suit(top)), 1});
                    ++s.Found[Suit(top)];
                    TakeWasteTop(s);
                    moved = true;
                }
            }
        }
    }

    // Lists the moves worth trying; the score only sets their order. Uncovering a face-down card
    // ranks highest, then come talon cards, then other desk moves, and last of all taking a card
    // back from a foundation.
    static void Generate(const State& s, std::vector<Candidate>& out)
    {
        for (int d = 0; d < Desks; ++d)
        {
            const Desk& desk = s.Tableau[d];
            if (desk.Count == 0)
            {
                continue;
            }
            const std::uint8_t top = desk.Cards[desk.Count - 1];
            if (CanFound(s, top))
            {
                const bool uncovers = desk.Down > 0 && desk.Down == desk.Count - 1;
                out.push_back({Source::Desk, d, 1, Target::Foundation, Suit(top), uncovers ? 1000 : 500});
            }
            // Usually the whole face-up part moves. A shorter part is considered only when the
            // card just below it could then go to the foundation.
            for (int start = desk.Down; start < desk.Count; ++start)
            {
                const std::uint8_t card = desk.Cards[start];
                const bool whole = start == desk.Down;
                const bool uncovers = whole && desk.Down > 0;
                const bool frees = !whole && CanFound(s, desk.Cards[start - 1]);
                if (!whole && !frees)
                {
                    continue;
                }
                for (int e = 0; e < Desks; ++e)
                {
                    if (e == d)
                    {
                        continue;
                    }
                    const Desk& target = s.Tableau[e];
                    if (target.Count == 0)
                    {
                        // A King already at the bottom of its desk gains nothing from an empty
                        // one, so it must uncover or free a card to go there.
                        if (Value(card) == 13 && (uncovers || frees))
                        {
                            out.push_back(
                                {Source::Desk, d, desk.Count - start, Target::Desk, e, uncovers ? 800 : 300});
                        }
                        continue;
                    }
                    if (FitsOnDesk(card, target.Cards[target.Count - 1]))
                    {
                        // Desks with more face-down cards come first: 3 of them score 903, 1
                        // scores 901.
                        const int score = uncovers ? 900 + desk.Down : (whole ? 400 : 350);
                        out.push_back({Source::Desk, d, desk.Count - start, Target::Desk, e, score});
                    }
                }
            }
        }
        for (int i = 0; i < s.TalonSize; ++i)
        {
            const std::uint8_t card = s.Talon[i];
            // Cards reachable sooner are tried first.
            const int distance = i + 1 >= s.Pos ? i + 1 - s.Pos : s.TalonSize - s.Pos + i + 1;
            // The distance counts the draws needed. With 24 cards and Pos 10, index 12 is 3 draws
            // away, and index 4, reached through a recycle, is 24 - 10 + 5 = 19.
            if (CanFound(s, card))
            {
                out.push_back({Source::Talon, i, 1, Target::Foundation, Suit(card), 700 - distance});
            }
            for (int e = 0; e < Desks; ++e)
            {
                const Desk& target = s.Tableau[e];
                const bool fits =
                    target.Count == 0 ? Value(card) == 13 : FitsOnDesk(card, target.Cards[target.Count - 1]);
                if (fits)
                {
                    out.push_back({Source::Talon, i, 1, Target::Desk, e, 600 - distance});
                    // Empty desks are equal and only a King fits on one, so the first is enough.
                    if (target.Count == 0)
                    {
                        break;
                    }
                }
            }
        }
        for (int suit = 0; suit < 4; ++suit)
        {
            // Aces stay up, as no card could use one as a place. Otherwise the top card is rebuilt
            // from the count: 5 cards give rank number 8, which is value 5.
            if (s.Found[suit] < 2)
            {
                continue;
            }
            const auto card = static_cast<std::uint8_t>(suit * 13 + (13 - s.Found[suit]));
            for (int e = 0; e < Desks; ++e)
            {
                const Desk& target = s.Tableau[e];
                if (target.Count > 0 && FitsOnDesk(card, target.Cards[target.Count - 1]))
                {
                    out.push_back({Source::Foundation, suit, 1, Target::Desk, e, 100});
                }
            }
        }
    }

    // Plays a candidate on the state and records its steps. It does not check the rules, so the
    // candidate must come from Generate on this same state.
    static void Apply(State& s, const Candidate& c, std::vector<LineMove>& line)
    {
        std::array<std::uint8_t, MaxDesk> moved{};
        int count = 0;
        M::PileId from;
        switch (c.From)
        {
        case Source::Desk:
        {
            Desk& desk = s.Tableau[c.FromIndex];
            count = c.Count;
            std::copy(desk.Cards.begin() + desk.Count - count, desk.Cards.begin() + desk.Count,
                      moved.begin());
            desk.Count = static_cast<std::uint8_t>(desk.Count - count);
            TurnUp(desk);
            from = DeskPile(c.FromIndex);
            break;
        }
        case Source::Talon:
            // Records the draws before the card's own step, so that the card is on top of the
            // waste when the line is replayed.
            BringToWasteTop(s, c.FromIndex, line);
            moved[0] = TakeWasteTop(s);
            count = 1;
            from = WastePile();
            break;
        case Source::Foundation:
            // The card must be worked out before the count drops, since the count is what
            // identifies it.
            moved[0] = static_cast<std::uint8_t>(c.FromIndex * 13 + (13 - s.Found[c.FromIndex]));
            --s.Found[c.FromIndex];
            count = 1;
            from = FoundationPile(s, c.FromIndex);
            break;
        }
        if (c.To == Target::Foundation)
        {
            ++s.Found[c.ToIndex];
            line.push_back({LineMove::Kind::Cards, from, FoundationPile(s, c.ToIndex), 1});
            return;
        }
        Desk& target = s.Tableau[c.ToIndex];
        std::copy(moved.begin(), moved.begin() + count, target.Cards.begin() + target.Count);
        target.Count = static_cast<std::uint8_t>(target.Count + count);
        line.push_back({LineMove::Kind::Cards, from, DeskPile(c.ToIndex), count});
    }

    std::size_t _cap;
    std::size_t _nodes = 0;
    bool _hitCap = false;
    std::unordered_set<std::uint64_t> _seen;
};

// Suit and Value read this index back, so it must follow the same suit * 13 + rank order.
std::uint8_t Code(const M::CardInfo& card)
{
    return static_cast<std::uint8_t>(card.Id().Index());
}

} // namespace

// Accepts only layouts with an empty waste and empty foundations, because State starts from there;
// otherwise NotAFreshDeal gives the reason and no search is run. A `nodeCap` of 0 ends at the
// first node with HitCap set.
SolveResult Solve(const M::CardsLayout& layout, std::size_t nodeCap)
{
    SolveResult result;
    State state;
    if (layout.Desks.size() != Desks || layout.Foundations.size() != 4)
    {
        result.NotAFreshDeal = "it has " + std::to_string(layout.Desks.size()) + " desks and " +
                               std::to_string(layout.Foundations.size()) + " foundations, not 7 and 4";
        return result;
    }
    if (!layout.Waste.empty())
    {
        result.NotAFreshDeal = "the waste holds cards";
        return result;
    }
    for (int d = 0; d < Desks; ++d)
    {
        const auto& cards = layout.Desks[static_cast<std::size_t>(d)];
        Desk& desk = state.Tableau[d];
        for (const auto& card : cards)
        {
            if (desk.Count == MaxDesk)
            {
                result.NotAFreshDeal =
                    "desk " + std::to_string(d) + " holds more than " + std::to_string(MaxDesk) + " cards";
                return result;
            }
            desk.Cards[desk.Count++] = Code(card);
            if (!card.IsOpen())
            {
                // Ends up one past the last face-down card: three closed cards and an open one
                // give Down 3 and Count 4.
                desk.Down = desk.Count;
            }
        }
    }
    for (const auto& foundation : layout.Foundations)
    {
        if (!foundation.empty())
        {
            result.NotAFreshDeal = "a foundation holds cards";
            return result;
        }
    }
    // The top of the stock is the last card of the layout, while the talon starts with the first
    // card drawn, hence the reversed walk.
    for (auto card = layout.Stock.rbegin(); card != layout.Stock.rend(); ++card)
    {
        state.Talon[state.TalonSize++] = Code(*card);
    }
    Search search(nodeCap);
    result.Solved = search.Run(state, result.Line);
    result.Nodes = search.Nodes();
    result.HitCap = search.HitCap();
    if (!result.Solved)
    {
        result.Line.clear();
    }
    return result;
}

// Takes the cards from the live table, so a step must be converted right before it is performed.
// If the pile is not found or holds too few cards, the move comes back without cards.
M::Move ToEngineMove(const M::ITable& table, const LineMove& step)
{
    M::Move move;
    move.From = step.From;
    move.To = step.To;
    const M::IPile* source = table.FindPile(step.From);
    if (source == nullptr)
    {
        return move;
    }
    const auto cards = source->Cards();
    switch (step.Type)
    {
    case LineMove::Kind::StockTap:
        move.Type = M::MoveType::StockTap;
        if (!cards.empty())
        {
            move.Cards.PushBack(cards.back());
        }
        break;
    case LineMove::Kind::Recycle:
        move.Type = M::MoveType::StockFlip;
        move.Cards.Assign(cards);
        break;
    case LineMove::Kind::Cards:
        move.Type = step.Count > 1 ? M::MoveType::Drag : M::MoveType::Tap;
        if (static_cast<std::size_t>(step.Count) <= cards.size())
        {
            // Takes the top cards in pile order: 2 from a pile of 5 are those at 3 and 4.
            move.Cards.Assign(cards.subspan(cards.size() - static_cast<std::size_t>(step.Count)));
        }
        break;
    }
    return move;
}

// Stops at the first refused step and returns its index. An empty line also returns no value, so
// callers that need a win must ask the match.
std::optional<std::size_t> Replay(Modules::Match::Interactor::HeadlessMatch& match,
                                  const std::vector<LineMove>& line)
{
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        if (!match.PerformMove(ToEngineMove(match.Table(), line[i])).IsSuccess)
        {
            return i;
        }
    }
    return std::nullopt;
}

// Writes the names that ParsePileName reads.
std::string PileName(M::PileId id)
{
    switch (id.Type)
    {
    case M::PileType::Desk:
        return "D" + std::to_string(id.Id);
    case M::PileType::Foundation:
        return "F" + std::to_string(id.Id);
    case M::PileType::Waste:
        return "W";
    case M::PileType::Stock:
        return "S";
    }
    return "?";
}

// The words can be read back by ParseScriptMove. The count is written only above 1: "D3>D5" for
// one card, "D3:2>D5" for two.
std::string ToScript(const LineMove& step)
{
    switch (step.Type)
    {
    case LineMove::Kind::StockTap:
        return "S";
    case LineMove::Kind::Recycle:
        return "R";
    case LineMove::Kind::Cards:
        return PileName(step.From) + (step.Count > 1 ? ":" + std::to_string(step.Count) : "") + ">" +
               PileName(step.To);
    }
    return "";
}

} // namespace Vantrel::Tools::Deals
