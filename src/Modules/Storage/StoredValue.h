#pragma once

#include "Modules/Storage/DateTime.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How a value of type T is stored: the JSON text a JSON writer's defaults make, without blanks.
//   bool            true / false
//   int             -1, 42
//   float           the shortest text that reads back to the same float, with ".0" when it has no
//                   point or exponent (3 -> 3.0, -1 -> -1.0); "NaN", "Infinity", "-Infinity" as texts;
//                   a number beyond the float range does not read as a float
//   std::string     a JSON string with JSON escapes
//   DateTime        a JSON string of its ISO form (DateTime.h)
//   std::vector<T>  a JSON array of the elements' forms ([2,0,1])
//   anything else   nlohmann::json's to_json / from_json (records as objects)
// Reading is strict: a text that is not the form of T (a string where an int is asked for, an int
// out of range, damaged JSON, JSON nested deeper than StoredValueLimits allow) throws, quoting at
// most a short prefix of the value. Number texts are invariant. Writing a text that is not valid
// UTF-8 throws.
//
// IStoredValue erases one typed variable so that the storage interfaces can stay virtual.

namespace Vantrel::Modules::Storage
{
class StoredValueError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Caps on a stored JSON text; the records stored today nest three levels at most.
inline constexpr Engine::Resources::JsonLimits StoredValueLimits{1024 * 1024, 32};

namespace Detail
{
inline std::string Quoted(const nlohmann::json& json)
{
    return Engine::Resources::QuotePrefix(
        json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
} // namespace Detail

template <typename T> struct StoredValue
{
    static std::string Write(const T& value, const Engine::Core::IWallClock&)
    {
        return nlohmann::json(value).dump();
    }
    static T FromJson(const nlohmann::json& json, const Engine::Core::IWallClock&) { return json.get<T>(); }
};

template <> struct StoredValue<bool>
{
    static std::string Write(bool value, const Engine::Core::IWallClock&) { return value ? "true" : "false"; }
    static bool FromJson(const nlohmann::json& json, const Engine::Core::IWallClock&)
    {
        if (!json.is_boolean())
        {
            throw StoredValueError("not a boolean: " + Detail::Quoted(json));
        }
        return json.get<bool>();
    }
};

template <> struct StoredValue<int>
{
    static std::string Write(int value, const Engine::Core::IWallClock&) { return std::to_string(value); }
    static int FromJson(const nlohmann::json& json, const Engine::Core::IWallClock&)
    {
        if (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<int>::max())
        {
            return static_cast<int>(json.get<std::uint64_t>());
        }
        if (json.is_number_integer() && !json.is_number_unsigned())
        {
            const auto value = json.get<std::int64_t>();
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            {
                return static_cast<int>(value);
            }
        }
        throw StoredValueError("not a 32-bit integer: " + Detail::Quoted(json));
    }
};

template <> struct StoredValue<float>
{
    static std::string Write(float value, const Engine::Core::IWallClock&)
    {
        if (std::isnan(value))
        {
            return "\"NaN\"";
        }
        if (std::isinf(value))
        {
            return value < 0 ? "\"-Infinity\"" : "\"Infinity\"";
        }
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text(buffer, result.ptr);
        if (text.find_first_of(".e") == std::string::npos)
        {
            text += ".0";
        }
        return text;
    }
    static float FromJson(const nlohmann::json& json, const Engine::Core::IWallClock&)
    {
        if (json.is_number())
        {
            // A double beyond the float range has no float value (the conversion would be undefined).
            const auto number = json.get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            {
                return static_cast<float>(number);
            }
        }
        if (json.is_string())
        {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "NaN")
            {
                return std::numeric_limits<float>::quiet_NaN();
            }
            if (text == "Infinity" || text == "-Infinity")
            {
                return text[0] == '-' ? -std::numeric_limits<float>::infinity()
                                      : std::numeric_limits<float>::infinity();
            }
        }
        throw StoredValueError("not a number: " + Detail::Quoted(json));
    }
};

template <> struct StoredValue<std::string>
{
    static std::string Write(const std::string& value, const Engine::Core::IWallClock&)
    {
        return nlohmann::json(value).dump();
    }
    static std::string FromJson(const nlohmann::json& json, const Engine::Core::IWallClock&)
    {
        if (!json.is_string())
        {
            throw StoredValueError("not a text: " + Detail::Quoted(json));
        }
        return json.get<std::string>();
    }
};

template <> struct StoredValue<DateTime>
{
    static std::string Write(const DateTime& value, const Engine::Core::IWallClock& zone)
    {
        return nlohmann::json(ToIsoString(value, zone)).dump();
    }
    static DateTime FromJson(const nlohmann::json& json, const Engine::Core::IWallClock& zone)
    {
        if (json.is_string())
        {
            if (auto value = ParseIsoString(json.get_ref<const std::string&>(), zone))
            {
                return *value;
            }
        }
        throw StoredValueError("not an ISO 8601 date-time: " + Detail::Quoted(json));
    }
};

template <typename T> struct StoredValue<std::vector<T>>
{
    static std::string Write(const std::vector<T>& values, const Engine::Core::IWallClock& zone)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            if (i > 0)
            {
                text += ',';
            }
            text += StoredValue<T>::Write(values[i], zone);
        }
        text += ']';
        return text;
    }
    static std::vector<T> FromJson(const nlohmann::json& json, const Engine::Core::IWallClock& zone)
    {
        if (!json.is_array())
        {
            throw StoredValueError("not a list: " + Detail::Quoted(json));
        }
        std::vector<T> values;
        values.reserve(json.size());
        for (const auto& element : json)
        {
            values.push_back(StoredValue<T>::FromJson(element, zone));
        }
        return values;
    }
};

// One typed variable, seen by the untyped storage layers.
class IStoredValue
{
  public:
    virtual ~IStoredValue() = default;
    virtual std::string Write(const Engine::Core::IWallClock& zone) const = 0;
    // Throws when the text is not the stored form of the type.
    virtual void Read(std::string_view text, const Engine::Core::IWallClock& zone) = 0;
    // The type's default: none, zero, false, the minimum date.
    virtual void SetDefault() = 0;
};

template <typename T> class StoredValueRef final : public IStoredValue
{
  public:
    explicit StoredValueRef(T& value) noexcept : _value(value) {}

    std::string Write(const Engine::Core::IWallClock& zone) const override
    {
        return StoredValue<T>::Write(_value, zone);
    }
    void Read(std::string_view text, const Engine::Core::IWallClock& zone) override
    {
        _value =
            StoredValue<T>::FromJson(Engine::Resources::ReadJson(text, "the value", StoredValueLimits), zone);
    }
    void SetDefault() override { _value = T{}; }

  private:
    T& _value;
};

template <typename T> class StoredValueConstRef final : public IStoredValue
{
  public:
    explicit StoredValueConstRef(const T& value) noexcept : _value(value) {}

    std::string Write(const Engine::Core::IWallClock& zone) const override
    {
        return StoredValue<T>::Write(_value, zone);
    }
    void Read(std::string_view, const Engine::Core::IWallClock&) override
    {
        throw std::logic_error("a value being stored is not read into");
    }
    void SetDefault() override {}

  private:
    const T& _value;
};
} // namespace Vantrel::Modules::Storage
