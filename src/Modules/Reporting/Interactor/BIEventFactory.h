// IBIEventFactory over the reporting module's type factory, so providers receive the module's decorators.
// A provider that cannot be constructed lets its error reach the caller and is not stored.
#pragma once

#include "Modules/Reporting/Interactor/IBIEventFactory.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <unordered_map>

namespace Vantrel::Modules::Reporting::Interactor
{

class BIEventFactory final : public IBIEventFactory
{
  public:
    using Dependencies = Di::Inject<Core::DI::ITypeFactory>;

    explicit BIEventFactory(std::shared_ptr<Core::DI::ITypeFactory> typeFactory)
        : _typeFactory(std::move(typeFactory))
    {
    }

  protected:
    Provider& GetOrCreate(std::type_index type, Maker make) override
    {
        auto found = _providers.find(type);
        if (found == _providers.end())
        {
            found = _providers.emplace(type, make(*_typeFactory)).first;
        }
        return *found->second;
    }

  private:
    std::shared_ptr<Core::DI::ITypeFactory> _typeFactory;
    std::unordered_map<std::type_index, std::unique_ptr<Provider>> _providers;
};

} // namespace Vantrel::Modules::Reporting::Interactor
