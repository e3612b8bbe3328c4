#pragma once

#include "Core/DevOptions/IOptions.h"
#include "runtime/Lifetime/CallbackList.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>

// The base of the option pages. Game code reads a page through its static instance:
//
//   if (Options<GameOptions>::Instance().DistributeAnimation()) { ... }
//
// A page publishes itself as Instance when it is constructed (the last constructed page of a type
// wins) and withdraws when it is destroyed, so the instance lives exactly as long as the page and a
// test resets it by destroying its page (or the container that made it). The developer-tools module
// makes every page at start-up, in every mode; reading Instance() while no page of the type exists is
// a programming error (std::logic_error), HasInstance() tells beforehand.
//
// PropertyChanged handlers hear OnPropertyChanged; the pages' own setters do not raise it.
// Main thread only.

namespace Vantrel::Core::DevOptions
{
template <typename T> class Options : public IOptions
{
  public:
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() override
    {
        Options* self = this;
        _instance.compare_exchange_strong(self, nullptr);
    }

    static bool HasInstance() noexcept { return _instance.load() != nullptr; }
    static T& Instance()
    {
        Options* page = _instance.load();
        if (page == nullptr)
        {
            throw std::logic_error("No option page " + std::string(T::PageName) +
                                   " exists: the developer-tools module makes the pages at start-up");
        }
        return static_cast<T&>(*page);
    }

    Lifetime::Subscription PropertyChanged(PropertyChangedHandler handler) override
    {
        return _propertyChanged.Subscribe(std::move(handler));
    }

  protected:
    Options() { _instance.store(this); }

    virtual void OnPropertyChanged(std::string_view propertyName)
    {
        _propertyChanged.Invoke(static_cast<IOptions&>(*this), propertyName);
    }

  private:
    // The base part of the page: the page is a T only once its own constructor has run.
    static inline std::atomic<Options*> _instance = nullptr;
    Lifetime::CallbackList<IOptions&, std::string_view> _propertyChanged;
};
} // namespace Vantrel::Core::DevOptions
