// What the deal catalogue needs from the application: text resources, random numbers and a stored list of
// ints. The resources, the engine's random generator and the storage module stand behind them once wired.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Game::Layout
{

class ILayoutResources
{
  public:
    virtual ~ILayoutResources() = default;
    // The text at a resource path without extension ("LayoutPresets/Easy/easy_3"), or nothing when absent.
    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
};

class IRandomSource
{
  public:
    virtual ~IRandomSource() = default;
    // A uniformly drawn int in [0, bound); 0 when bound is 0 or less.
    virtual int Range(int bound) = 0;
};

class IIntListStore
{
  public:
    virtual ~IIntListStore() = default;
    virtual bool TryGet(std::string_view key, std::vector<int>& values) const = 0;
    virtual void Set(std::string_view key, const std::vector<int>& values) = 0;
};

} // namespace Vantrel::Game::Layout
