// Texts that go on the wire or into logs: valid UTF-8, with every invalid byte replaced by U+FFFD, and cut
// on code-point boundaries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantrel::Tools::WebTools::Utf8Text
{

bool IsValid(std::string_view text) noexcept;
std::string Sanitize(std::string_view text);
// The first `maxCodePoints` code points of the sanitized text.
std::string Cut(std::string_view text, std::size_t maxCodePoints);

} // namespace Vantrel::Tools::WebTools::Utf8Text
