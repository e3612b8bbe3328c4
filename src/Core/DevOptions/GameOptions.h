// The developer switches of the game that the match engine reads; every default is the game's normal
// behaviour, so a build without the developer tools plays as the player's build does.
#pragma once

#include "Game/Layout/LayoutDifficulty.h"

namespace Vantrel::Core::DevOptions
{

class GameOptions
{
  public:
    // When on, every random deal is drawn from CustomLayoutsDifficulty, whatever difficulty was asked for.
    bool IsUseCustomLayoutsDifficulty() const noexcept { return _isUseCustomLayoutsDifficulty; }
    void SetIsUseCustomLayoutsDifficulty(bool value) noexcept { _isUseCustomLayoutsDifficulty = value; }
    Game::Layout::LayoutDifficulty CustomLayoutsDifficulty() const noexcept
    {
        return _customLayoutsDifficulty;
    }
    void SetCustomLayoutsDifficulty(Game::Layout::LayoutDifficulty value) noexcept
    {
        _customLayoutsDifficulty = value;
    }

    // The difficulty a random deal is drawn from when `asked` is asked for.
    Game::Layout::LayoutDifficulty RandomLayoutsDifficulty(
        Game::Layout::LayoutDifficulty asked) const noexcept
    {
        return _isUseCustomLayoutsDifficulty ? _customLayoutsDifficulty : asked;
    }

  private:
    bool _isUseCustomLayoutsDifficulty = false;
    Game::Layout::LayoutDifficulty _customLayoutsDifficulty = Game::Layout::LayoutDifficulty::Debug;
};

} // namespace Vantrel::Core::DevOptions
