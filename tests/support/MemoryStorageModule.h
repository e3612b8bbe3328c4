#pragma once

#include "Modules/Storage/IStorageModule.h"
#include "engine/Core/Clock.h"

#include <exception>
#include <map>
#include <string>

// A storage module that keeps the stored texts in memory, for tests of code that stores values:
// values are written and read in their stored text form, as the real module does, and a text that
// does not read as the type asked for counts as absent.

namespace TestSupport
{
class MemoryStorageModule final : public Vantrel::Modules::Storage::IStorageModule
{
  public:
    bool Remove(const std::string& key) override { return Texts.erase(key) > 0; }
    void SetValue(const std::string& key, const Vantrel::Modules::Storage::IStoredValue& value) override
    {
        Texts[key] = value.Write(_zone);
    }
    bool TryGetValue(const std::string& key, Vantrel::Modules::Storage::IStoredValue& value) override
    {
        const auto found = Texts.find(key);
        if (found == Texts.end())
        {
            value.SetDefault();
            return false;
        }
        try
        {
            value.Read(found->second, _zone);
            return true;
        }
        catch (const std::exception&)
        {
            value.SetDefault();
            return false;
        }
    }
    void Flush() override {}

    std::map<std::string, std::string> Texts;

  private:
    Engine::Core::ManualWallClock _zone;
};
} // namespace TestSupport
