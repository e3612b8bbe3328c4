// Random numbers for the deal draws from a Mersenne Twister, seeded from the system's entropy source unless
// a seed is given.
#pragma once

#include "Game/Layout/LayoutSources.h"

#include <random>

namespace Vantrel::Game::Layout
{

class StdRandomSource final : public IRandomSource
{
  public:
    StdRandomSource() : _engine(std::random_device{}()) {}
    explicit StdRandomSource(std::mt19937::result_type seed) : _engine(seed) {}

    int Range(int bound) override
    {
        if (bound <= 0)
        {
            return 0;
        }
        return std::uniform_int_distribution<int>(0, bound - 1)(_engine);
    }

  private:
    std::mt19937 _engine;
};

} // namespace Vantrel::Game::Layout
