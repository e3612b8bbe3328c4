// The preset texts from the engine's resource store. A preset that is not shipped is a plain miss; a file
// that is there but cannot be read is logged with its error and also counts as missing.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/Layout/LayoutSources.h"
#include "engine/Resources/ResourceStore.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Game::Layout
{

class ResourceLayoutResources final : public ILayoutResources
{
  public:
    using Dependencies = Di::Inject<Engine::Resources::ResourceStore, Core::Logger::IULogger>;

    ResourceLayoutResources(std::shared_ptr<const Engine::Resources::ResourceStore> resources,
                            std::shared_ptr<Core::Logger::IULogger> logger)
        : _resources(std::move(resources)), _logger(std::move(logger))
    {
    }

    std::optional<std::string> LoadText(std::string_view path) const override;

  private:
    std::shared_ptr<const Engine::Resources::ResourceStore> _resources;
    std::shared_ptr<Core::Logger::IULogger> _logger;
};

} // namespace Vantrel::Game::Layout
