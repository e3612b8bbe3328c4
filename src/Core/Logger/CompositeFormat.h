#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// Composite formatting of message texts: "{n}" takes the text form of argument n, "{n,w}" pads it
// to w characters (right-aligned; a negative w left-aligns), "{n:F2}" applies a format, and "{{" and
// "}}" stand for single braces. Everything is invariant: a point for decimals, "," for groups.
//
// Text forms: bool "True"/"False"; integers and floating-point numbers in decimal with the numeric
// formats below; strings as they are; an exception its what(); any other type through a ToString()
// member, a free ToString(value) found by lookup, or operator<< (an enumeration without one of them
// as its number). A floating-point number without a format takes its shortest round-trip form, in
// exponent form where .NET switches to it: from a decimal exponent of 15 on (7 for a float, and
// never while all the digits are needed: 1234567890123456 stays whole) and below 1E-04 (0.0001 and
// 1E-05). The fixed-point formats (F, N, P) round the binary value half away from zero; custom
// patterns round it to 15 significant digits (7 for a float) first, then half away from zero.
// Numeric formats: the standard ones D[n] (integers only), X[n] and x[n] (hexadecimal, integers only),
// F[n], N[n] (with groups), E[n] and e[n], G[n], P[n] (times 100, then " %"), and custom patterns of
// '0' (a digit always shown), '#' (a digit shown when significant), '.', ',' (groups) and '%' with
// literal text around them ("00.00", "##.##", "#,##0"). Formats are ignored by every non-number.
//
// Arguments are passed as FormatArg views (no copy, no allocation); a view must not outlive its
// argument. A format that does not fit its arguments throws Extensions::FormatError.

namespace Vantrel::Core::Logger
{
namespace Detail
{
void AppendBool(std::string& out, bool value);
void AppendInteger(std::string& out, std::int64_t value, std::string_view format);
void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format);
void AppendFloating(std::string& out, double value, bool isSinglePrecision, std::string_view format);

template <typename T>
concept HasToStringMember = requires(const T& value)
{
    {
        value.ToString()
        } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept HasFreeToString = requires(const T& value)
{
    {
        ToString(value)
        } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept Streamable = requires(std::ostream& stream, const T& value)
{
    stream << value;
};
} // namespace Detail

// A view of one argument and the function that appends its text form.
class FormatArg
{
  public:
    using Appender = void (*)(std::string& out, const void* value, std::string_view format);

    FormatArg(const void* value, Appender append) noexcept : _value(value), _append(append) {}

    template <typename T> static FormatArg Of(const T& value) noexcept
    {
        if constexpr (std::is_array_v<T>)
        {
            return FormatArg(static_cast<const void*>(value), &AppendCString);
        }
        else
        {
            return FormatArg(static_cast<const void*>(&value), &AppendValue<T>);
        }
    }

    void AppendTo(std::string& out, std::string_view format) const { _append(out, _value, format); }

  private:
    static void AppendCString(std::string& out, const void* value, std::string_view)
    {
        out += static_cast<const char*>(value);
    }

    template <typename T>
    static void AppendValue(std::string& out, const void* erased, std::string_view format)
    {
        const T& value = *static_cast<const T*>(erased);
        if constexpr (std::is_same_v<T, bool>)
        {
            Detail::AppendBool(out, value);
        }
        else if constexpr (std::is_same_v<T, char>)
        {
            out += value;
        }
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        {
            Detail::AppendInteger(out, static_cast<std::int64_t>(value), format);
        }
        else if constexpr (std::is_integral_v<T>)
        {
            Detail::AppendUnsigned(out, static_cast<std::uint64_t>(value), format);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            Detail::AppendFloating(out, static_cast<double>(value), std::is_same_v<T, float>, format);
        }
        else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        {
            out += value != nullptr ? value : "";
        }
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        {
            out += std::string_view(value);
        }
        else if constexpr (std::is_base_of_v<std::exception, T>)
        {
            out += value.what();
        }
        else if constexpr (Detail::HasToStringMember<T>)
        {
            out += std::string_view(value.ToString());
        }
        else if constexpr (Detail::HasFreeToString<T>)
        {
            out += std::string_view(ToString(value));
        }
        else if constexpr (Detail::Streamable<T>)
        {
            std::ostringstream stream;
            stream.imbue(std::locale::classic());
            stream << value;
            out += stream.str();
        }
        else if constexpr (std::is_enum_v<T>)
        {
            AppendValue<std::underlying_type_t<T>>(
                out, &reinterpret_cast<const std::underlying_type_t<T>&>(value), format);
        }
        else
        {
            static_assert(std::is_void_v<T> && !std::is_void_v<T>,
                          "a log argument needs a text form: ToString(), a free ToString or operator<<");
        }
    }

    const void* _value;
    Appender _append;
};

using FormatArgs = std::span<const FormatArg>;

// Appends `format` with its placeholders replaced by the arguments.
void AppendComposite(std::string& out, std::string_view format, FormatArgs args);

template <typename... TArgs> std::string Format(std::string_view format, const TArgs&... args)
{
    const std::array<FormatArg, sizeof...(TArgs)> list{FormatArg::Of(args)...};
    std::string out;
    AppendComposite(out, format, FormatArgs(list.data(), list.size()));
    return out;
}
} // namespace Vantrel::Core::Logger
