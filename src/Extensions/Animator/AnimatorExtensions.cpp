/*
 * Converts the text of a parameter record to the type its animator parameter needs and sets it.
 * The record's type picks the parser, and the parsers throw on bad text before the animator's
 * setter is called, so a failed record leaves the animator unchanged.
 */
#include "Extensions/Animator/AnimatorExtensions.h"

#include "Extensions/ArgumentErrors.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace Extensions::Animator::AnimatorExtensions
{
namespace
{
// The whole text must be the number: "+12" gives 12, while "12px", " 12" and, for int, "1.5"
// throw.
template <typename T> T ParseNumber(const std::string& text)
{
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars reads the invariant form (a decimal point) whatever the locale; a leading '+' is
    // allowed as in the usual number formats.
    if (begin != end && *begin == '+')
    {
        ++begin;
    }
    const auto [last, error] = std::from_chars(begin, end, value);
    // The first test catches an empty text and a lone "+", the second text that is no number or
    // out of T's range, the third characters left over after the number.
    if (begin == end || error != std::errc{} || last != end)
    {
        throw FormatError("The value '" + text + "' is not a valid number.");
    }
    return value;
}

bool ParseBool(const std::string& text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
    {
        return true;
    }
    if (lower == "false")
    {
        return false;
    }
    throw FormatError("The value '" + text + "' is not a valid boolean.");
}
} // namespace

void SetParameter(Engine::Animation::Animator& animator, const AutoTrigger::Parameter& param)
{
    using Type = Engine::Animation::AnimatorControllerParameterType;
    switch (param.Type)
    {
    case Type::Float:
        animator.SetFloat(param.Name, ParseNumber<float>(param.Value));
        return;
    case Type::Int:
        animator.SetInteger(param.Name, ParseNumber<int>(param.Value));
        return;
    case Type::Bool:
        animator.SetBool(param.Name, ParseBool(param.Value));
        return;
    case Type::Trigger:
        animator.SetTrigger(param.Name);
        return;
    }
    // Reached when the stored number matches none of the four types, since each case above
    // returns.
    throw ArgumentOutOfRangeError("", "Unknown animator parameter type " +
                                          std::to_string(static_cast<int>(param.Type)) + ".");
}
} // namespace Extensions::Animator::AnimatorExtensions
