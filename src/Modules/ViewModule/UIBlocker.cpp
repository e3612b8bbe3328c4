/*
 * Shows the blocker's scene object and returns a handle that hides it again.
 */
#include "Modules/ViewModule/UIBlocker.h"

#include "Extensions/Disposable.h"
#include "engine/Scene/GameObject.h"

namespace Vantrel::Modules::ViewModule
{
std::unique_ptr<Lifetime::IDisposable> UIBlocker::Block()
{
    GetGameObject().SetActive(true);
    return Extensions::Disposable::Create(
        [alive = std::weak_ptr<UIBlocker*>(_alive)]
        {
            // Only the blocker owns _alive, so the lock fails once the component is destroyed.
            if (auto blocker = alive.lock())
            {
                (*blocker)->GetGameObject().SetActive(false);
            }
        });
}
} // namespace Vantrel::Modules::ViewModule
