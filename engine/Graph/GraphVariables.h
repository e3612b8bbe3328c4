#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>

// The variables of one scene object, read by name by graphs and by code. A value keeps the type
// it was set with; reading it as another type is an error, except that whole and decimal numbers
// (int, float, double) convert into each other.

namespace Engine::Graph
{
// A variable that is missing or does not hold the type asked for.
class GraphVariableError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class GraphVariables
{
  public:
    void Set(const std::string& name, std::any value) { _values[name] = std::move(value); }
    bool Has(const std::string& name) const { return _values.contains(name); }
    void Remove(const std::string& name) { _values.erase(name); }

    template <class T> T Get(const std::string& name) const
    {
        const auto& value = Find(name);
        if (const T* exact = std::any_cast<T>(&value))
        {
            return *exact;
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        {
            if (const auto* i = std::any_cast<int>(&value))
            {
                return static_cast<T>(*i);
            }
            if (const auto* f = std::any_cast<float>(&value))
            {
                return static_cast<T>(*f);
            }
            if (const auto* d = std::any_cast<double>(&value))
            {
                return static_cast<T>(*d);
            }
        }
        throw GraphVariableError("graph variable '" + name + "' does not hold a " + typeid(T).name());
    }

  private:
    const std::any& Find(const std::string& name) const
    {
        auto found = _values.find(name);
        if (found == _values.end())
        {
            throw GraphVariableError("no graph variable '" + name + "'");
        }
        return found->second;
    }

    std::map<std::string, std::any> _values;
};
} // namespace Engine::Graph
