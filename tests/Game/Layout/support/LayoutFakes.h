#pragma once

#include "Game/Layout/LayoutSources.h"
#include "Modules/Match/Interactor/IMatchLog.h"

#include <string>
#include <string_view>
#include <vector>

// Stand-ins the deal catalogue and provider tests share.

namespace Vantrel::Tests::LayoutSupport
{
// A random source that answers Next, folded into the asked range.
class ScriptedRandom final : public Game::Layout::IRandomSource
{
  public:
    int Range(int bound) override { return bound <= 0 ? 0 : Next % bound; }
    int Next = 0;
};

// Keeps warnings and errors as "W text" and "E text".
class RecordingLog final : public Modules::Match::Interactor::IMatchLog
{
  public:
    void Debug(std::string_view) override {}
    void Warning(std::string_view message) override { Lines.push_back("W " + std::string(message)); }
    void Error(std::string_view message) override { Lines.push_back("E " + std::string(message)); }
    std::vector<std::string> Lines;
};
} // namespace Vantrel::Tests::LayoutSupport
