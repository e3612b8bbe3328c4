// The JSON of the HTTP layer's bodies: members in the order they were set, numbers with 32-bit floats
// (written in the shortest form that reads back as the same float, always with a point: 60.0), no blanks,
// and texts as valid UTF-8 (invalid bytes become U+FFFD).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace Vantrel::Tools::WebTools
{

using WireJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

inline std::string DumpWireJson(const WireJson& json)
{
    return json.dump(-1, ' ', false, WireJson::error_handler_t::replace);
}

} // namespace Vantrel::Tools::WebTools
