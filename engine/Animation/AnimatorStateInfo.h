#pragma once

#include "engine/Animation/AnimatorHash.h"

#include <cstdint>
#include <string_view>

// What an animator reports about one of its states to state behaviours and to callers:
// the hashes of its name ("Layer.State" and "State") and tag, how far it has played and how long
// one pass takes.

namespace Engine::Animation
{
struct AnimatorStateInfo
{
    std::int32_t FullPathHash = 0;
    std::int32_t ShortNameHash = 0;
    std::int32_t TagHash = 0;
    // Passes played since the state was entered: 0.5 is half of the first pass, 2.25 a quarter
    // of the third.
    float NormalizedTime = 0.0f;
    float Length = 0.0f; // seconds of one pass at speed 1
    float Speed = 1.0f;
    bool Loop = false;

    // True for the short name ("Show") and for the full path ("Base.Show").
    bool IsName(std::string_view name) const noexcept
    {
        const auto hash = StringToHash(name);
        return hash == ShortNameHash || hash == FullPathHash;
    }
    bool IsTag(std::string_view tag) const noexcept { return StringToHash(tag) == TagHash; }
};
} // namespace Engine::Animation
