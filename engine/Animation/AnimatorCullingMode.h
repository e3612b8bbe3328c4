#pragma once

// Whether an animator runs while nothing of it is on show. The engine has no notion of an
// animator's visibility that would differ between a window and a headless run, so a culled
// animator is simply asleep: it does not advance, reports no state callbacks and writes no
// values until its mode is set back to AlwaysAnimate. Its parameters can still be set meanwhile.

namespace Engine::Animation
{
enum class AnimatorCullingMode
{
    AlwaysAnimate,
    CullCompletely,
};
} // namespace Engine::Animation
