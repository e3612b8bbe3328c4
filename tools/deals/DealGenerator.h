// Deals a shuffled deck into the standard shape from a seed: desk i holds i + 1 cards with only the top one
// face up, the other 24 cards lie face down in the stock, waste and foundations are empty. The same seed
// gives the same deal on every platform (the shuffle uses its own generator, not the standard library's
// distributions).
#pragma once

#include "Game/Layout/RawLayout.h"

#include <cstdint>

namespace Vantrel::Tools::Deals
{

class SeedRandom
{
  public:
    explicit SeedRandom(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next();
    // Uniform in [0, bound).
    std::uint32_t Below(std::uint32_t bound);

  private:
    std::uint64_t _state;
};

Game::Layout::RawLayout GenerateDeal(std::uint64_t seed, const std::string& id);

} // namespace Vantrel::Tools::Deals
