/*
 * Checks text for size and nesting, then parses it with nlohmann::json. The four public functions
 * are instantiations of two templates, for plain json and for ordered_json, which keeps object
 * keys in document order. All of them end in TryRead, which parses when Refusal returns an empty
 * text. Read builds on TryRead and turns a missing result into a JsonError.
 */
#include "engine/Resources/JsonReader.h"

#include "engine/Resources/Utf8Text.h"

namespace Engine::Resources
{
namespace
{
// The deepest nesting of arrays and objects, counted outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) noexcept
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
            if (escaped)
            {
                escaped = false;
            }
            else if (c == '\\')
            {
                escaped = true;
            }
            else if (c == '"')
            {
                inString = false;
            }
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            // Brackets inside strings are skipped and kinds are not matched, so `[{"a":"[["}]`
            // gives 2. With limit 64 the scan ends at the 65th open level and returns 65.
            if (++depth > deepest)
            {
                deepest = depth;
                if (deepest > limit)
                {
                    return deepest;
                }
            }
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            // Reached with depth above 0; a stray closer that took depth below zero would hide
            // later nesting from the count.
            --depth;
        }
    }
    return deepest;
}

// An empty result means the text may be parsed. The size test comes first, so the character scan
// runs over at most MaxBytes.
std::string Refusal(std::string_view text, std::string_view what, const JsonLimits& limits)
{
    if (text.size() > limits.MaxBytes)
    {
        return std::string(what) + " is too large to read (" + std::to_string(text.size()) +
               " bytes, at most " + std::to_string(limits.MaxBytes) + "): " + QuotePrefix(text);
    }
    if (NestingDepth(text, limits.MaxDepth) > limits.MaxDepth)
    {
        return std::string(what) + " is nested deeper than " + std::to_string(limits.MaxDepth) +
               " levels: " + QuotePrefix(text);
    }
    return {};
}

template <typename Json>
std::optional<Json> TryRead(std::string_view text, std::string_view what, const JsonLimits& limits,
                            std::string* error)
{
    std::string refusal = Refusal(text, what, limits);
    if (refusal.empty())
    {
        try
        {
            // Success returns here, leaving the caller's `error` string untouched.
            return Json::parse(text.begin(), text.end());
        }
        catch (const nlohmann::json::parse_error& parseError)
        {
            // The library's own text repeats the token it stopped at, which may be the whole value.
            refusal = std::string(what) + " is not valid JSON at byte " + std::to_string(parseError.byte) +
                      ": " + QuotePrefix(text);
        }
    }
    if (error != nullptr)
    {
        *error = std::move(refusal);
    }
    return std::nullopt;
}

template <typename Json> Json Read(std::string_view text, std::string_view what, const JsonLimits& limits)
{
    std::string error;
    auto parsed = TryRead<Json>(text, what, limits, &error);
    if (!parsed)
    {
        throw JsonError(error);
    }
    // The explicit move takes the document out of the optional; returning `*parsed` alone would
    // copy the whole tree.
    return std::move(*parsed);
}
} // namespace

nlohmann::json ReadJson(std::string_view text, std::string_view what, const JsonLimits& limits)
{
    return Read<nlohmann::json>(text, what, limits);
}

nlohmann::ordered_json ReadOrderedJson(std::string_view text, std::string_view what, const JsonLimits& limits)
{
    return Read<nlohmann::ordered_json>(text, what, limits);
}

std::optional<nlohmann::json> TryReadJson(std::string_view text, std::string_view what,
                                          const JsonLimits& limits, std::string* error)
{
    return TryRead<nlohmann::json>(text, what, limits, error);
}

std::optional<nlohmann::ordered_json> TryReadOrderedJson(std::string_view text, std::string_view what,
                                                         const JsonLimits& limits, std::string* error)
{
    return TryRead<nlohmann::ordered_json>(text, what, limits, error);
}
} // namespace Engine::Resources
