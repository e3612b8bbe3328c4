#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text checks for what comes from outside the program: whether bytes are well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF), and a short quoted prefix of a text for
// messages, so that a log line never carries a whole bad value nor bytes that would break it.

namespace Engine::Resources
{
bool IsValidUtf8(std::string_view text) noexcept;

// At most `length` bytes of the text in double quotes, followed by "..." when it was cut.
// Quotes, backslashes, control characters and bytes that are not part of valid UTF-8 are escaped
// ("\"", "\\", "\n", "\x01"), and a character is never cut in half.
std::string QuotePrefix(std::string_view text, std::size_t length = 32);
} // namespace Engine::Resources
