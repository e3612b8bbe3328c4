#pragma once

#include "engine/Scene/Component.h"

#include <string>

// Puts its object at the world depth of a sorting layer and order when it starts (x and y kept), so
// its collider takes part in the pointer's hit test as a renderer there would. A sorting layer that
// is not defined raises MissingLayerError.

namespace Vantrel::Game::Utils
{
class PhysicsSortingLayer final : public Engine::Scene::Component
{
  public:
    PhysicsSortingLayer(std::string sortingLayer, int order)
        : _sortingLayer(std::move(sortingLayer)), _order(order)
    {
    }

  protected:
    void OnStarted() override;

  private:
    std::string _sortingLayer;
    int _order;
};
} // namespace Vantrel::Game::Utils
