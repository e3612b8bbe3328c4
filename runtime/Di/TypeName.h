#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Readable names of C++ types, worked out at compile time from the compiler's pretty function
// signature (never from mangled names). For Vantrel::Modules::Match::MatchModel:
//   TypeName<T>::Simple == "MatchModel"
//   TypeName<T>::Full   == "Vantrel.Modules.Match.MatchModel"
// Template arguments stay readable in both forms: the simple name drops the qualifiers of every
// name inside it ("Pool<MatchModel>"), the full one turns every "::" into "." ("Di.Pool<A.B>").
// Types in an anonymous namespace carry "{anonymous}" in their full name. Loggers and dumps use
// these names, and TypeId carries them.

namespace Di
{
namespace Detail
{
template <typename T> constexpr auto SignatureOf()
{
    return std::string_view{__PRETTY_FUNCTION__};
}

// The "T = ..." part of "constexpr auto Di::Detail::SignatureOf() [with T = ...]".
template <typename T> constexpr std::string_view RawTypeName()
{
    constexpr std::string_view signature = SignatureOf<T>();
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t begin = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.rfind(']');
    return signature.substr(begin, end - begin);
}

template <std::size_t N> struct NameBuffer
{
    std::array<char, N + 1> Chars{};
    std::size_t Size = 0;

    constexpr void Push(char c) { Chars[Size++] = c; }
    constexpr std::string_view View() const { return {Chars.data(), Size}; }
};

constexpr bool IsNameChar(char c)
{
    // Braces belong to the name so that "{anonymous}::X" is dropped as a qualifier like any other.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '{' || c == '}';
}

constexpr bool IsScope(std::string_view raw, std::size_t i)
{
    return raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':';
}

template <std::size_t N> constexpr NameBuffer<N> DottedName(std::string_view raw)
{
    NameBuffer<N> out;
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        if (IsScope(raw, i))
        {
            out.Push('.');
            ++i;
        }
        else
        {
            out.Push(raw[i]);
        }
    }
    return out;
}

template <std::size_t N> constexpr NameBuffer<N> SimpleName(std::string_view raw)
{
    NameBuffer<N> out;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        if (IsScope(raw, i))
        {
            out.Size = nameStart; // drop the qualifier written so far
            ++i;
            continue;
        }
        out.Push(raw[i]);
        if (!IsNameChar(raw[i]))
        {
            nameStart = out.Size;
        }
    }
    return out;
}

template <typename T>
inline constexpr auto FullNameBuffer = DottedName<RawTypeName<T>().size()>(RawTypeName<T>());
template <typename T>
inline constexpr auto SimpleNameBuffer = SimpleName<RawTypeName<T>().size()>(RawTypeName<T>());
} // namespace Detail

template <typename T> struct TypeName
{
    static constexpr std::string_view Simple = Detail::SimpleNameBuffer<T>.View();
    static constexpr std::string_view Full = Detail::FullNameBuffer<T>.View();
};
} // namespace Di
