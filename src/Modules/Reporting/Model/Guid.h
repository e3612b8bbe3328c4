// A random (version 4) GUID and its text form: 36 lowercase characters, hexadecimal digits in groups of
// 8-4-4-4-12 separated by "-".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Modules::Reporting::Model
{

struct Guid
{
    std::array<std::uint8_t, 16> Bytes{};

    static Guid NewGuid();
    // The GUID of a text in the form ToString writes (either case); none otherwise.
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

} // namespace Vantrel::Modules::Reporting::Model
