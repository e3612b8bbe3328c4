#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

#include <stdexcept>
#include <string>

// Components that a scene component needs beside it on its object.

namespace Vantrel::Game::Extensions
{
struct ComponentExtensions
{
    // The component of type T on the same object; a scene that lacks it is set up wrong, which is a
    // std::logic_error naming the object and `what`.
    template <typename T> static T& Beside(const Engine::Scene::Component& component, const char* what)
    {
        T* found = component.GetGameObject().GetComponent<T>();
        if (found == nullptr)
        {
            throw std::logic_error("The object " + component.GetGameObject().Name() + " has no " + what);
        }
        return *found;
    }
};
} // namespace Vantrel::Game::Extensions
