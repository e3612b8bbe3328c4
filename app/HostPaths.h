#pragma once

#include <filesystem>
#include <optional>

// Where the programs find their resources and keep their data.
//
// The resource root is the build's copy of assets/Resources, beside the atlas and the sounds the
// build generates: the folder named on the command line when one is, else $TAVIK_RESOURCES when it
// is set and not empty, else the first "assets/Resources" found going up from the folder of the
// running program (the programs sit in ${build}/app, so ${build}/assets/Resources).
//
// The data folder (preferences, later the log files) is the one named on the command line, else
// $XDG_DATA_HOME/tavik, else ~/.local/share/tavik, the home being $HOME or, without it, the user's
// entry in the password database (never the current folder); FindDataFolder throws
// std::runtime_error when there is no home at all.

namespace App
{
inline constexpr const char* ResourcesVariable = "TAVIK_RESOURCES";
inline constexpr const char* ApplicationFolderName = "tavik";

// The folder of the running program (read from /proc/self/exe).
std::filesystem::path ExecutableFolder();

// Throws std::runtime_error, naming what was tried, when no such folder exists.
std::filesystem::path FindResourceRoot(const std::optional<std::filesystem::path>& option = std::nullopt);

std::filesystem::path FindDataFolder(const std::optional<std::filesystem::path>& option = std::nullopt);
} // namespace App
