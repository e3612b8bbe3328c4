#pragma once

#include "Extensions/ArgumentErrors.h"
#include "runtime/Di/TypeName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Lists and parses the values of an enumeration by their names. The names are read at compile time
// from the compiler's pretty function signature for every number in EnumRange<T> (-128 to 255
// unless specialised), so only values in that range are known.
//
// Parsing compares names in lower case with the text trimmed of surrounding white space and put in
// lower case; it matches names only (digits match nothing) and takes the first match in value order.

namespace Extensions
{
template <typename T> struct EnumRange
{
    static constexpr int Min = -128;
    static constexpr int Max = 255;
};

namespace Detail
{
template <auto V> constexpr std::string_view EnumSignature()
{
    return __PRETTY_FUNCTION__;
}

// The name of V ("Hearts"), or empty when V is not a named value.
template <auto V> constexpr std::string_view EnumValueName()
{
    constexpr std::string_view signature = EnumSignature<V>();
    constexpr std::size_t begin = signature.find("V = ") + 4;
    constexpr std::size_t end = signature.find_first_of(";]", begin);
    constexpr std::string_view text = signature.substr(begin, end - begin);
    if constexpr (text.empty() || text.front() == '(' || (text.front() >= '0' && text.front() <= '9') ||
                  text.front() == '-')
    {
        return {};
    }
    else
    {
        constexpr std::size_t scope = text.rfind(':');
        return scope == std::string_view::npos ? text : text.substr(scope + 1);
    }
}

template <typename T> struct EnumEntry
{
    T Value;
    std::string_view Name;
};

template <typename T, std::size_t... I> constexpr auto AllEntries(std::index_sequence<I...>)
{
    return std::array<EnumEntry<T>, sizeof...(I)>{
        EnumEntry<T>{static_cast<T>(EnumRange<T>::Min + static_cast<int>(I)),
                     EnumValueName<static_cast<T>(EnumRange<T>::Min + static_cast<int>(I))>()}...};
}

// The named values of T, each once, in ascending order of their number read as unsigned.
template <typename T> const std::vector<EnumEntry<T>>& Entries()
{
    static const std::vector<EnumEntry<T>> entries = []
    {
        constexpr auto all = AllEntries<T>(
            std::make_index_sequence<static_cast<std::size_t>(EnumRange<T>::Max - EnumRange<T>::Min + 1)>());
        std::vector<EnumEntry<T>> named;
        for (const auto& entry : all)
        {
            if (!entry.Name.empty())
            {
                named.push_back(entry);
            }
        }
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::stable_sort(named.begin(), named.end(),
                         [](const EnumEntry<T>& a, const EnumEntry<T>& b)
                         { return static_cast<U>(a.Value) < static_cast<U>(b.Value); });
        return named;
    }();
    return entries;
}

inline std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

inline std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}
} // namespace Detail

namespace EnumHelper
{
// Every named value of T except those in `except`, in ascending order of its number.
template <typename T> std::vector<T> GetValues(std::initializer_list<T> except = {})
{
    static_assert(std::is_enum_v<T>, "GetValues lists the values of an enumeration.");
    std::vector<T> values;
    for (const auto& entry : Detail::Entries<T>())
    {
        if (std::find(except.begin(), except.end(), entry.Value) == except.end())
        {
            values.push_back(entry.Value);
        }
    }
    return values;
}

template <typename T, typename... Except>
requires(std::is_same_v<T, Except>&&...) std::vector<T> GetValues(T first, Except... rest)
{
    return GetValues<T>({first, rest...});
}

// False for an absent or empty text when a default exists; throws std::invalid_argument when T is
// not an enumeration and ArgumentNullError ("value") for an empty text without a default.
template <typename T> bool ValidateArgument(std::string_view value, bool hasDefaultValue)
{
    if constexpr (!std::is_enum_v<T>)
    {
        throw std::invalid_argument(std::string(Di::TypeName<T>::Full) + " is not enumerated type");
    }
    if (value.empty())
    {
        if (!hasDefaultValue)
        {
            throw ArgumentNullError("value", "Attempt to parse null value.");
        }
        return false;
    }
    return true;
}

template <typename T> bool TryGetEnumValue(std::string_view value, T& result)
{
    const std::string wanted = Detail::ToLower(Detail::Trim(value));
    for (const auto& entry : Detail::Entries<T>())
    {
        if (Detail::ToLower(entry.Name) == wanted)
        {
            result = entry.Value;
            return true;
        }
    }
    return false;
}

// The value named by `value`; InvalidEnumArgumentError when none is.
template <typename T> T Parse(std::string_view value)
{
    ValidateArgument<T>(value, false);
    T result{};
    if constexpr (std::is_enum_v<T>)
    {
        if (!TryGetEnumValue<T>(value, result))
        {
            throw InvalidEnumArgumentError("Enum '" + std::string(Di::TypeName<T>::Full) +
                                           "' does not contain '" + Detail::ToLower(value) + "' parameter ");
        }
    }
    return result;
}

// `defaultValue` for an empty text or one that names no value.
template <typename T> T Parse(std::string_view value, T defaultValue)
{
    if (!ValidateArgument<T>(value, true))
    {
        return defaultValue;
    }
    T result = defaultValue;
    return TryGetEnumValue<T>(value, result) ? result : defaultValue;
}

// False (and T{} in `result`) for a text that names no value; an empty text still throws
// ArgumentNullError.
template <typename T> bool TryParse(std::string_view value, T& result)
{
    result = T{};
    try
    {
        result = Parse<T>(value);
        return true;
    }
    catch (const InvalidEnumArgumentError&)
    {
        return false;
    }
}
} // namespace EnumHelper
} // namespace Extensions
