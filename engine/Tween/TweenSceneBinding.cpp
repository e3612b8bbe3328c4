/*
 * Kills tweens by address when the scene reports an object destroyed. The object, its transform
 * and its components are separate targets, so each address needs its own call.
 */
#include "engine/Tween/TweenSceneBinding.h"

#include "engine/Scene/GameObject.h"

namespace Engine::Tween
{
TweenSceneBinding::TweenSceneBinding(Scene::Scene& scene, ::Tween::TweenManager& manager)
    : _subscription(scene.SubscribeDestroyed(
          [&manager](Scene::GameObject& object)
          {
              manager.KillTarget(&object);
              manager.KillTarget(&object.GetTransform());
              for (Scene::Component* component : object.GetComponents<Scene::Component>())
              {
                  manager.KillTarget(component);
              }
          }))
{
}
} // namespace Engine::Tween
