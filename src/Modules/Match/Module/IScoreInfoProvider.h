// The running match's score as the screens read it.
#pragma once

#include "runtime/Async/ReactiveProperty.h"

namespace Vantrel::Modules::Match::Module
{

class IScoreInfoProvider
{
  public:
    virtual ~IScoreInfoProvider() = default;
    virtual Async::ReadOnlyReactiveProperty<int> Score() const = 0;
};

} // namespace Vantrel::Modules::Match::Module
