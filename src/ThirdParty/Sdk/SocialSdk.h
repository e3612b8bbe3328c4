// Stands in for the social network's SDK, which the game only starts: Init records the start and calls its
// completion callback at once.
#pragma once

#include <atomic>
#include <functional>

namespace Vantrel::ThirdParty::Sdk
{

class SocialSdk
{
  public:
    void Init(const std::function<void()>& onInitComplete)
    {
        _initialized.store(true);
        if (onInitComplete)
        {
            onInitComplete();
        }
    }
    bool IsInitialized() const noexcept { return _initialized.load(); }

  private:
    std::atomic<bool> _initialized{false};
};

} // namespace Vantrel::ThirdParty::Sdk
