#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/VFX/EffectPool.h"
#include "Game/VFX/Foundation/FoundationEffectView.h"
#include "Game/VFX/Foundation/IFoundationAnimation.h"
#include "runtime/Di/Inject.h"

#include <cstddef>
#include <functional>
#include <memory>

// The landing bursts of the foundations: a pool of burst views (10 made up front) that plays each
// request once on a free view.

namespace Vantrel::Game::VFX::Foundation
{
struct FoundationVFXPoolSettings
{
    // Makes one burst object from the burst template, under the bursts' parent.
    std::function<FoundationEffectView&()> Factory;
    std::size_t InitialSize = 10;
};

class FoundationVFXPool final : public IFoundationAnimation,
                                public EffectPool<FoundationEffectView, AnimationData>
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger>;

    FoundationVFXPool(std::shared_ptr<Core::Logger::IULogger> logger, FoundationVFXPoolSettings settings)
        : EffectPool(std::move(logger), std::move(settings.Factory), settings.InitialSize)
    {
    }

    void Play(const AnimationData& data) override { PlayEffect(data); }
};
} // namespace Vantrel::Game::VFX::Foundation
