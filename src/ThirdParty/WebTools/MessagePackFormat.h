// Which types have a MessagePack form, and how it is written and read. A type has one when
// MessagePackFormat<T> is specialized with
//   static void Write(Packer& packer, const T& value);
//   static T Read(const msgpack::object& object);     // throws msgpack::type_error on a wrong shape
// Texts (str, valid UTF-8 with the shortest header), byte arrays (bin) and arrays of types that have a
// form are defined here; the reporting types define theirs beside them.
#pragma once

#include "Tools/WebTools/Utf8Text.h"

#include <cstdint>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::ThirdParty::WebTools
{

using Packer = msgpack::packer<msgpack::sbuffer>;

template <typename T> struct MessagePackFormat
{
    static constexpr bool IsDefined = false;
};

template <typename T>
concept HasMessagePackForm = MessagePackFormat<T>::IsDefined;

// A text with the shortest str header for its byte length, invalid UTF-8 replaced.
inline void WriteText(Packer& packer, std::string_view text)
{
    if (Tools::WebTools::Utf8Text::IsValid(text))
    {
        packer.pack_str(static_cast<std::uint32_t>(text.size()));
        packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
        return;
    }
    const std::string clean = Tools::WebTools::Utf8Text::Sanitize(text);
    packer.pack_str(static_cast<std::uint32_t>(clean.size()));
    packer.pack_str_body(clean.data(), static_cast<std::uint32_t>(clean.size()));
}

// Nil for no text.
inline void WriteOptionalText(Packer& packer, const std::optional<std::string>& text)
{
    if (text)
    {
        WriteText(packer, std::string_view(*text));
    }
    else
    {
        packer.pack_nil();
    }
}

template <> struct MessagePackFormat<std::string>
{
    static constexpr bool IsDefined = true;
    static void Write(Packer& packer, const std::string& value)
    {
        WriteText(packer, std::string_view(value));
    }
    static std::string Read(const msgpack::object& object) { return object.as<std::string>(); }
};

template <> struct MessagePackFormat<std::vector<std::uint8_t>>
{
    static constexpr bool IsDefined = true;
    static void Write(Packer& packer, const std::vector<std::uint8_t>& value)
    {
        packer.pack_bin(static_cast<std::uint32_t>(value.size()));
        packer.pack_bin_body(reinterpret_cast<const char*>(value.data()),
                             static_cast<std::uint32_t>(value.size()));
    }
    static std::vector<std::uint8_t> Read(const msgpack::object& object)
    {
        return object.as<std::vector<std::uint8_t>>();
    }
};

template <typename T>
requires HasMessagePackForm<T>
struct MessagePackFormat<std::vector<T>>
{
    static constexpr bool IsDefined = true;
    static void Write(Packer& packer, const std::vector<T>& values)
    {
        packer.pack_array(static_cast<std::uint32_t>(values.size()));
        for (const T& value : values)
        {
            MessagePackFormat<T>::Write(packer, value);
        }
    }
    static std::vector<T> Read(const msgpack::object& object)
    {
        if (object.type != msgpack::type::ARRAY)
        {
            throw msgpack::type_error();
        }
        std::vector<T> values;
        values.reserve(object.via.array.size);
        for (std::uint32_t i = 0; i < object.via.array.size; ++i)
        {
            values.push_back(MessagePackFormat<T>::Read(object.via.array.ptr[i]));
        }
        return values;
    }
};

} // namespace Vantrel::ThirdParty::WebTools
