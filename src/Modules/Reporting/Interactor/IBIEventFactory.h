// The cache of event providers: Create<T> makes T on its first request, with the reporting module's
// decorators injected, and hands every later caller that same object. Main thread only.
#pragma once

#include "Core/DI/ITypeFactory.h"
#include "Modules/Reporting/Model/Event/Base/IEventProvider.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Vantrel::Modules::Reporting::Interactor
{

class IBIEventFactory
{
  public:
    using Provider = Model::Event::Base::IEventProvider;
    using Maker = std::unique_ptr<Provider> (*)(Core::DI::ITypeFactory& typeFactory);

    virtual ~IBIEventFactory() = default;

    template <typename T> T& Create()
    {
        static_assert(std::is_base_of_v<Provider, T>, "event providers derive from IEventProvider");
        Provider& provider = GetOrCreate(std::type_index(typeid(T)),
                                         [](Core::DI::ITypeFactory& typeFactory) -> std::unique_ptr<Provider>
                                         { return typeFactory.Create<T>(); });
        return static_cast<T&>(provider);
    }

  protected:
    // The provider stored under `type`, made with `make` when there is none yet.
    virtual Provider& GetOrCreate(std::type_index type, Maker make) = 0;
};

} // namespace Vantrel::Modules::Reporting::Interactor
