#pragma once

// The game's sounds: each id with the channel that plays it and its volume, and the synthesis of its
// samples. The ids are the names the audio module looks clips up by.

#include <stdexcept>
#include <string_view>
#include <vector>

namespace Tools::Sounds
{
struct SoundSpec
{
    std::string_view Id;
    std::string_view Channel; // "UI" or "Game"
    float Volume = 1;
};

inline constexpr std::string_view UiChannel = "UI";
inline constexpr std::string_view GameChannel = "Game";

// Every sound of the game, in library order.
const std::vector<SoundSpec>& SoundSpecs();

// The samples (mono, SampleRate) of one sound; throws std::invalid_argument for an id not in SoundSpecs.
std::vector<float> Synthesize(std::string_view id);
} // namespace Tools::Sounds
