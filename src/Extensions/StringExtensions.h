/*
 * Tells whether text is empty; the pointer form also accepts null and reads only the first
 * character.
 */
#pragma once

#include <string_view>

// Text tests.

namespace Extensions::StringExtensions
{
constexpr bool IsNullOrEmpty(std::string_view str) noexcept
{
    return str.empty();
}
constexpr bool IsNullOrEmpty(const char* str) noexcept
{
    return str == nullptr || *str == '\0';
}
} // namespace Extensions::StringExtensions
