#pragma once

#include "Core/DI/ITypeFactory.h"
#include "Game/ICommandFactory.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <utility>

// ICommandFactory over the type factory of the container it is bound in.

namespace Vantrel::Game
{
class CommandFactory final : public ICommandFactory
{
  public:
    using Dependencies = Di::Inject<Core::DI::ITypeFactory>;

    explicit CommandFactory(std::shared_ptr<Core::DI::ITypeFactory> typeFactory)
        : _typeFactory(std::move(typeFactory))
    {
    }

  protected:
    Core::DI::ITypeFactory& TypeFactory() override { return *_typeFactory; }

  private:
    std::shared_ptr<Core::DI::ITypeFactory> _typeFactory;
};
} // namespace Vantrel::Game
