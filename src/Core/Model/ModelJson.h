#pragma once

#include <chrono>
#include <concepts>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>

// How a model becomes JSON for the debug dump. C++ has no reflection, so a model lists its public
// state itself, in declaration order:
//
//   struct ViewModel
//   {
//       std::vector<IController*> Controllers;
//       int ViewsCounter = 0;
//       template <typename TVisitor> void VisitMembers(TVisitor& visit) const
//       {
//           visit("Controllers", Controllers);
//           visit("ViewsCounter", ViewsCounter);
//       }
//   };
//
// Members are written recursively: booleans, numbers and texts as themselves; enumerations by name
// when a NameOf(value) is found next to the enumeration (else as their number); optionals, pointers and
// smart pointers as their value or null; sequences as arrays, maps as objects; types with VisitMembers
// as objects; durations as their count. A member that points back at an object being written is left
// out, and so is a member whose writing throws. Scene objects, components and colours are never
// written (also through pointers). A member of any other type does not compile.

namespace Engine::Rendering
{
struct Color;
}
namespace Engine::Scene
{
class Component;
class GameObject;
} // namespace Engine::Scene

namespace Vantrel::Core::Model
{
class ModelJsonWriter;

namespace Detail
{
template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <typename T> struct IsSmartPointer : std::false_type
{
};
template <typename T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type
{
};
template <typename T, typename D> struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type
{
};
template <typename T> struct IsDuration : std::false_type
{
};
template <typename R, typename P> struct IsDuration<std::chrono::duration<R, P>> : std::true_type
{
};

template <typename T> struct Pointee
{
    using Type = void;
};
template <typename T> struct Pointee<T*>
{
    using Type = std::remove_cv_t<T>;
};
template <typename T> struct Pointee<std::shared_ptr<T>>
{
    using Type = std::remove_cv_t<T>;
};
template <typename T, typename D> struct Pointee<std::unique_ptr<T, D>>
{
    using Type = std::remove_cv_t<T>;
};

// Types the dump never writes: everything of the scene and colours.
template <typename T>
inline constexpr bool IsEngineObject =
    std::is_base_of_v<Engine::Scene::Component, T> || std::is_base_of_v<Engine::Scene::GameObject, T> ||
    std::is_same_v<Engine::Rendering::Color, T>;

template <typename T>
inline constexpr bool IsNeverWritten = IsEngineObject<std::remove_cv_t<T>> ||
                                       ((std::is_pointer_v<T> || IsSmartPointer<T>::value) &&
                                        IsEngineObject<typename Pointee<T>::Type>);

template <typename T>
concept HasNameOf = std::is_enum_v<T> && requires(T value)
{
    {
        NameOf(value)
        } -> std::convertible_to<std::string>;
};

template <typename T>
concept IsMap = requires
{
    typename T::key_type;
    typename T::mapped_type;
}
&&std::ranges::range<T>;

template <typename T>
concept IsSequence = std::ranges::range<T> && !std::is_convertible_v<T, std::string_view> && !IsMap<T>;
} // namespace Detail

// Collects the members a model visits into one JSON object.
class MemberVisitor
{
  public:
    MemberVisitor(ModelJsonWriter& writer, nlohmann::ordered_json& object) : _writer(writer), _object(object)
    {
    }

    template <typename T> void operator()(std::string_view name, const T& value);

  private:
    ModelJsonWriter& _writer;
    nlohmann::ordered_json& _object;
};

template <typename T>
concept DescribesMembers = requires(const T& model, MemberVisitor& visitor)
{
    model.VisitMembers(visitor);
};

class ModelJsonWriter
{
  public:
    // The JSON of one value, or nothing when it is to be left out.
    template <typename T> std::optional<nlohmann::ordered_json> Write(const T& value)
    {
        using Type = std::remove_cvref_t<T>;
        static_assert(!std::is_array_v<Type> || std::is_same_v<std::remove_extent_t<Type>, char>,
                      "write arrays of values as a std::array or a std::vector");
        if constexpr (Detail::IsNeverWritten<Type>)
        {
            return std::nullopt;
        }
        else if constexpr (std::is_same_v<Type, nlohmann::ordered_json>)
        {
            return value;
        }
        else if constexpr (std::is_same_v<Type, bool> || std::is_arithmetic_v<Type>)
        {
            return nlohmann::ordered_json(value);
        }
        else if constexpr (std::is_convertible_v<const Type&, std::string_view>)
        {
            return nlohmann::ordered_json(std::string(std::string_view(value)));
        }
        else if constexpr (std::is_enum_v<Type>)
        {
            if constexpr (Detail::HasNameOf<Type>)
            {
                return nlohmann::ordered_json(std::string(NameOf(value)));
            }
            else
            {
                return nlohmann::ordered_json(static_cast<std::underlying_type_t<Type>>(value));
            }
        }
        else if constexpr (Detail::IsDuration<Type>::value)
        {
            return nlohmann::ordered_json(value.count());
        }
        else if constexpr (Detail::IsOptional<Type>::value)
        {
            if (!value)
            {
                return nlohmann::ordered_json(nullptr);
            }
            return Write(*value);
        }
        else if constexpr (std::is_pointer_v<Type> || Detail::IsSmartPointer<Type>::value)
        {
            if (value == nullptr)
            {
                return nlohmann::ordered_json(nullptr);
            }
            return Write(*value);
        }
        else if constexpr (DescribesMembers<Type>)
        {
            return WriteObject(value);
        }
        else if constexpr (Detail::IsMap<Type>)
        {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (const auto& [key, item] : value)
            {
                if (auto written = Guarded(item))
                {
                    object[KeyText(key)] = std::move(*written);
                }
            }
            return object;
        }
        else if constexpr (Detail::IsSequence<Type>)
        {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& item : value)
            {
                if (auto written = Guarded(item))
                {
                    array.push_back(std::move(*written));
                }
            }
            return array;
        }
        else
        {
            static_assert(sizeof(Type) == 0, "this member type cannot be dumped: give it a VisitMembers");
        }
    }

    // As Write, with a throwing write left out.
    template <typename T> std::optional<nlohmann::ordered_json> Guarded(const T& value)
    {
        try
        {
            return Write(value);
        }
        catch (...)
        {
            return std::nullopt;
        }
    }

  private:
    template <typename T> std::optional<nlohmann::ordered_json> WriteObject(const T& value)
    {
        const void* address = static_cast<const void*>(&value);
        if (!_writing.insert(address).second)
        {
            return std::nullopt;
        }
        struct Leave
        {
            std::unordered_set<const void*>& Writing;
            const void* Address;
            ~Leave() { Writing.erase(Address); }
        } leave{_writing, address};
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        MemberVisitor visitor(*this, object);
        value.VisitMembers(visitor);
        return object;
    }

    template <typename K> static std::string KeyText(const K& key)
    {
        if constexpr (std::is_convertible_v<const K&, std::string_view>)
        {
            return std::string(std::string_view(key));
        }
        else
        {
            return nlohmann::ordered_json(key).dump();
        }
    }

    std::unordered_set<const void*> _writing;
};

template <typename T> void MemberVisitor::operator()(std::string_view name, const T& value)
{
    if (auto written = _writer.Guarded(value))
    {
        _object[std::string(name)] = std::move(*written);
    }
}

// The JSON of a model, for the registry: null for a model that cannot be written.
template <typename T> nlohmann::ordered_json WriteModel(const T& model)
{
    ModelJsonWriter writer;
    if (auto written = writer.Write(model))
    {
        return std::move(*written);
    }
    return nullptr;
}
} // namespace Vantrel::Core::Model
