#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Small pieces of mail header text.

namespace Vantrel::Core::DevTools::Mail::MimeText
{
std::string Base64(std::string_view bytes);

// A subject line's text: CR and LF become blanks; a text of printable ASCII stays as it is, any other
// is written as RFC 2047 encoded words (UTF-8, base64) of at most 75 characters, folded onto lines of
// their own, so nothing in it can end the header or start another.
std::string EncodeSubject(std::string_view text);

// An RFC 5322 date in UTC ("Tue, 05 Mar 2024 14:07:09 +0000"), the same in every locale.
std::string Date(std::chrono::system_clock::time_point time);
} // namespace Vantrel::Core::DevTools::Mail::MimeText
