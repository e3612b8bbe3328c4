#pragma once

#include "runtime/Di/Inject.h"

#include <memory>
#include <string>
#include <vector>

// Small services shared by the container tests.

namespace DiTests
{
class IStorage
{
  public:
    virtual ~IStorage() = default;
    virtual std::string Name() const = 0;
};

class ITimer
{
  public:
    virtual ~ITimer() = default;
    virtual int Now() const = 0;
};

// Implements two contracts; ITimer is not its first base, so a wrong cast shows.
class StorageAndTimer : public IStorage, public ITimer
{
  public:
    std::string Name() const override { return "both"; }
    int Now() const override { return 42; }
};

class MemoryStorage : public IStorage
{
  public:
    explicit MemoryStorage(std::string name = "memory") : _name(std::move(name)) {}
    std::string Name() const override { return _name; }

  private:
    std::string _name;
};

class FixedTimer : public ITimer
{
  public:
    int Now() const override { return 7; }
};

// Depends on both contracts.
class Facade
{
  public:
    using Dependencies = Di::Inject<IStorage, ITimer>;
    Facade(std::shared_ptr<IStorage> storage, std::shared_ptr<ITimer> timer)
        : Storage(std::move(storage)), Timer(std::move(timer))
    {
    }

    std::shared_ptr<IStorage> Storage;
    std::shared_ptr<ITimer> Timer;
};

class OtherFacade
{
  public:
    using Dependencies = Di::Inject<IStorage>;
    explicit OtherFacade(std::shared_ptr<IStorage> storage) : Storage(std::move(storage)) {}

    std::shared_ptr<IStorage> Storage;
};
} // namespace DiTests
