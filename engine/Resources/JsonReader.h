#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Reads JSON that comes from outside the program: the preferences file and the values stored in
// it, the deal presets and configuration, the resource manifests. A document larger than its size
// cap or nested deeper than its nesting cap is refused before it is parsed, so a damaged or hostile
// file costs neither the memory nor the stack it asks for. Error texts name what was read and quote
// at most a short prefix of the text (Utf8Text.h), never the text whole.
//
//   const auto manifest = Engine::Resources::ReadJson(text, "the atlas manifest");

namespace Engine::Resources
{
struct JsonLimits
{
    std::size_t MaxBytes = 8 * 1024 * 1024;
    // Arrays and objects inside one another; a plain value at the top is depth 0.
    int MaxDepth = 64;
};

class JsonError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError ("<what> is not valid JSON at byte 12: \"{\\\"a\\\":tru...\"").
nlohmann::json ReadJson(std::string_view text, std::string_view what, const JsonLimits& limits = {});
nlohmann::ordered_json ReadOrderedJson(std::string_view text, std::string_view what,
                                       const JsonLimits& limits = {});

// The same without an exception: nothing, with the reason in `error` when one is given.
std::optional<nlohmann::json> TryReadJson(std::string_view text, std::string_view what,
                                          const JsonLimits& limits = {}, std::string* error = nullptr);
std::optional<nlohmann::ordered_json> TryReadOrderedJson(std::string_view text, std::string_view what,
                                                         const JsonLimits& limits = {},
                                                         std::string* error = nullptr);
} // namespace Engine::Resources
