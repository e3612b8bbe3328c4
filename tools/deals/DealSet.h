// Building and checking the shipped deal set: the engine replay of a solver line, the easy-deal check, the
// developer deals and the seed manifest.
#pragma once

#include "DealGenerator.h"
#include "MatchPlayer.h"
#include "Solver.h"

#include <cstdint>
#include <map>
#include <string>

namespace Vantrel::Tools::Deals
{

inline constexpr int EasyMoveLimit = 300;

Modules::Match::Model::CardsLayout ToCardsLayout(const Game::Layout::RawLayout& raw);

// Solves the deal and replays the line through the match engine; true only when the engine wins with it.
bool ProveWinnable(const Game::Layout::RawLayout& raw, std::size_t nodeCap, SolveResult* solved = nullptr);

// Whether a player who follows the Smart hint (auto-completing once every desk card is face up) wins within
// the easy move limit.
PlayOutcome PlayEasy(const Game::Layout::RawLayout& raw);

// The developer deals: debug_0 a few moves from the win, debug_1 with every card face up on the desks,
// debug_2 a regular shuffled deal.
std::vector<Game::Layout::RawLayout> DebugDeals();

// The manifest of seeds, "id" -> seed.
std::map<std::string, std::uint64_t> ReadManifest(const std::string& text);
std::string WriteManifest(const std::map<std::string, std::uint64_t>& seeds);

} // namespace Vantrel::Tools::Deals
