#pragma once

#include "engine/Rendering/IBlitMaterial.h"

#include <cstdint>
#include <string>
#include <vector>

// The pass that leaves trails behind the cards of the classic win animation: each new picture of
// the cards is laid over the previous result (the global texture "_destination"), whose alpha
// fades by Fade at every pass, so that a moving card draws a tail that thins out behind it. It
// writes only its destination and reads the previous result from another texture.

namespace Vantrel::Game::WinAnimations
{
class TrailMaterial final : public Engine::Rendering::IBlitMaterial
{
  public:
    static constexpr const char* DestinationName = "_destination";
    // The share of the previous alpha that one pass keeps, in 256ths.
    static constexpr int DefaultFade = 218;

    explicit TrailMaterial(int fade = DefaultFade) : _fade(fade) {}

    std::vector<std::string> GlobalTextureNames() const override { return {DestinationName}; }
    void Apply(const Engine::Rendering::Image& source, Engine::Rendering::Image& destination,
               const std::map<std::string, Engine::Rendering::Image>& globals) override;

  private:
    int _fade;
};
} // namespace Vantrel::Game::WinAnimations
