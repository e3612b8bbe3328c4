/*
 * Ties the generator, the solver and the match engine together. A raw layout is converted to the
 * engine's form and searched for a winning line, which is then played on a real match, so a win
 * counts only when both agree. A separate check plays by hints alone. The rest supplies fixed
 * deals and the text form of the seed table.
 */
#include "DealSet.h"

#include "Game/Layout/LayoutProvider.h"
#include "engine/Resources/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Tools::Deals
{

namespace M = Modules::Match::Model;
using Game::Layout::CardData;
using Game::Layout::RawLayout;

M::CardsLayout ToCardsLayout(const RawLayout& raw)
{
    return Game::Layout::LayoutProvider::Convert(raw.Id, raw);
}

// `solved` receives the search result even when the proof fails, so the caller can tell a spent
// node cap from a search that ran out of moves.
bool ProveWinnable(const RawLayout& raw, std::size_t nodeCap, SolveResult* solved)
{
    const auto layout = ToCardsLayout(raw);
    SolveResult result = Solve(layout, nodeCap);
    bool won = false;
    if (result.Solved)
    {
        M::ManualClock clock;
        Modules::Match::Interactor::HeadlessMatch match(clock, clock);
        match.Start(layout);
        // Replay returns the index of a refused move, so no value means that every step was
        // accepted. The line must still end in victory.
        won = !Replay(match, result.Line).has_value() && match.IsVictory();
    }
    if (solved != nullptr)
    {
        *solved = std::move(result);
    }
    return won;
}

PlayOutcome PlayEasy(const RawLayout& raw)
{
    M::ManualClock clock;
    Modules::Match::Interactor::HeadlessMatch match(clock, clock);
    match.Start(ToCardsLayout(raw), false);
    return PlayByHints(match, M::SearchStrategy::Smart, EasyMoveLimit, true);
}

std::vector<RawLayout> DebugDeals()
{
    std::vector<RawLayout> deals;

    RawLayout nearWin;
    nearWin.Id = "debug_0";
    nearWin.CardsAtTableaus.resize(7);
    nearWin.CardsAtFoundation.resize(4);
    for (int suit = 0; suit < M::SuitCount; ++suit)
    {
        // Ace to Queen on the foundations; the Kings wait face up on the first four desks.
        for (int rank = static_cast<int>(M::CardRank::Ace); rank >= static_cast<int>(M::CardRank::Queen);
             --rank)
        {
            // Ace has the highest rank number, so counting down pushes the Ace first and leaves
            // the Queen on top.
            nearWin.CardsAtFoundation[static_cast<std::size_t>(suit)].push_back(
                CardData{static_cast<M::CardSuit>(suit), static_cast<M::CardRank>(rank), true});
        }
        nearWin.CardsAtTableaus[static_cast<std::size_t>(suit)].push_back(
            CardData{static_cast<M::CardSuit>(suit), M::CardRank::King, true});
    }
    deals.push_back(nearWin);

    RawLayout open = GenerateDeal(7u, "debug_1");
    std::vector<CardData> all;
    for (const auto& desk : open.CardsAtTableaus)
    {
        all.insert(all.end(), desk.begin(), desk.end());
    }
    all.insert(all.end(), open.CardsAtStock.begin(), open.CardsAtStock.end());
    open.CardsAtStock.clear();
    for (auto& desk : open.CardsAtTableaus)
    {
        desk.clear();
    }
    // Deals round the desks: 52 = 7 * 7 + 3, so desks 0 to 2 get 8 cards and the others 7.
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        all[i].IsOpened = true;
        open.CardsAtTableaus[i % 7].push_back(all[i]);
    }
    deals.push_back(open);

    deals.push_back(GenerateDeal(2024u, "debug_2"));
    return deals;
}

std::map<std::string, std::uint64_t> ReadManifest(const std::string& text)
{
    std::map<std::string, std::uint64_t> seeds;
    const auto root = Engine::Resources::ReadJson(text, "the seed manifest");
    for (const auto& [id, seed] : root.items())
    {
        seeds[id] = seed.get<std::uint64_t>();
    }
    return seeds;
}

std::string WriteManifest(const std::map<std::string, std::uint64_t>& seeds)
{
    // Keys follow the map's string order, so equal maps give equal text; "debug_10" would stand
    // before "debug_2".
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [id, seed] : seeds)
    {
        root[id] = seed;
    }
    return root.dump(1) + "\n";
}

} // namespace Vantrel::Tools::Deals
