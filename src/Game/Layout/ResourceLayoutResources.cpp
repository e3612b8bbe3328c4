/*
 * Asks whether the path exists before loading, so an absent preset leaves no log entry; exceptions
 * other than ResourceError reach the caller.
 */
#include "Game/Layout/ResourceLayoutResources.h"

namespace Vantrel::Game::Layout
{

std::optional<std::string> ResourceLayoutResources::LoadText(std::string_view path) const
{
    if (!_resources->Exists(path))
    {
        return std::nullopt;
    }
    try
    {
        return _resources->LoadText(path);
    }
    catch (const Engine::Resources::ResourceError& error)
    {
        _logger->Error(error);
        return std::nullopt;
    }
}

} // namespace Vantrel::Game::Layout
