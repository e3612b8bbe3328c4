#pragma once

#include "Core/DevOptions/OptionMember.h"
#include "runtime/Lifetime/Subscription.h"

#include <functional>
#include <string_view>
#include <vector>

// An option page of the debug overlay: the members the overlay lists (fields and buttons, grouped by
// category) and the notification of property changes the overlay listens to. Main thread only.

namespace Vantrel::Core::DevOptions
{
class IOptions
{
  public:
    using PropertyChangedHandler = std::function<void(IOptions& sender, std::string_view propertyName)>;

    virtual ~IOptions() = default;

    // The page's members in declaration order; the functions in them refer to the page, which must
    // outlive them.
    virtual std::vector<OptionMember> Members() = 0;
    // The handler runs for every OnPropertyChanged of the page until the subscription ends; the page
    // must outlive the subscription.
    virtual Lifetime::Subscription PropertyChanged(PropertyChangedHandler handler) = 0;
};
} // namespace Vantrel::Core::DevOptions
