/*
 * Pins down the edge cases of the small helpers for enums, ranges, strings, lists and sets. Enum
 * parsing gets the most care, because its overloads differ in how they treat empty and unknown
 * text. The remaining tests fix inclusive and exclusive bounds and what output parameters hold
 * after a failure.
 */
#include "Extensions/ArgumentErrors.h"
#include "Extensions/EnumExtensions.h"
#include "Extensions/EnumHelper.h"
#include "Extensions/FloatExtensions.h"
#include "Extensions/HashSetExtensions.h"
#include "Extensions/IntExtensions.h"
#include "Extensions/ListExtensions.h"
#include "Extensions/SequenceExtensions.h"
#include "Extensions/StringExtensions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace Extensions;

namespace Sample
{
enum class Suit
{
    Diamonds = 0,
    Hearts = 1,
    Spades = 2,
    Clubs = 3,
};

// The negative value is there to show the ordering of GetValues: read as unsigned, -1 is the
// largest value and comes last.
enum class Signed : int
{
    Minus = -1,
    Zero = 0,
    Two = 2,
};
} // namespace Sample

namespace
{
using Sample::Suit;

TEST(EnumHelperTests, ParseIgnoresCaseAndSurroundingBlanks)
{
    struct Case
    {
        const char* Text;
        Suit Expected;
    };
    const Case cases[] = {{"  Hearts ", Suit::Hearts}, {"HEARTS", Suit::Hearts}, {"clubs", Suit::Clubs}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(EnumHelper::Parse<Suit>(c.Text), c.Expected);
    }
}

// Unknown text and empty text raise different errors. The message quotes the text after
// lowercasing, so "Cups" appears as 'cups', and it ends with a space.
TEST(EnumHelperTests, ParseRefusesUnknownAndEmptyTexts)
{
    try
    {
        EnumHelper::Parse<Suit>("Cups");
        FAIL() << "no error";
    }
    catch (const InvalidEnumArgumentError& error)
    {
        EXPECT_STREQ(error.what(), "Enum 'Sample.Suit' does not contain 'cups' parameter ");
    }
    // Numbers are not accepted, even though 1 is the value of Hearts.
    EXPECT_THROW(EnumHelper::Parse<Suit>("1"), InvalidEnumArgumentError);
    try
    {
        EnumHelper::Parse<Suit>("");
        FAIL() << "no error";
    }
    catch (const ArgumentNullError& error)
    {
        EXPECT_EQ(error.ParamName(), "value");
    }
    // A type that is not an enum compiles and is refused at run time.
    EXPECT_THROW(EnumHelper::Parse<int>("x"), std::invalid_argument);
}

TEST(EnumHelperTests, DefaultsAndTryParse)
{
    // The overload with a default returns it for empty as well as for unknown text, without
    // throwing.
    EXPECT_EQ(EnumHelper::Parse<Suit>("", Suit::Spades), Suit::Spades);
    EXPECT_EQ(EnumHelper::Parse<Suit>("Cups", Suit::Spades), Suit::Spades);
    EXPECT_EQ(EnumHelper::Parse<Suit>("hearts", Suit::Spades), Suit::Hearts);

    // Starts at a non-zero value so that the reset to Diamonds, value 0, is visible after the
    // failed parse.
    Suit result = Suit::Clubs;
    EXPECT_FALSE(EnumHelper::TryParse<Suit>("Cups", result));
    EXPECT_EQ(result, Suit::Diamonds);
    EXPECT_TRUE(EnumHelper::TryParse<Suit>("Spades", result));
    EXPECT_EQ(result, Suit::Spades);
    // TryParse still throws on empty text; it returns false only for unknown names.
    EXPECT_THROW(EnumHelper::TryParse<Suit>("", result), ArgumentNullError);
}

TEST(EnumHelperTests, GetValuesListsNamedValuesInUnsignedOrder)
{
    // Arguments are values to leave out.
    EXPECT_EQ(EnumHelper::GetValues<Suit>(Suit::Hearts),
              (std::vector<Suit>{Suit::Diamonds, Suit::Spades, Suit::Clubs}));
    using Sample::Signed;
    EXPECT_EQ(EnumHelper::GetValues<Signed>(),
              (std::vector<Signed>{Signed::Zero, Signed::Two, Signed::Minus}));
}

// The integer range excludes its upper bound, so 5 is outside 0 to 5, while the float range
// includes both ends. NaN is in no range.
TEST(RangeTests, BoundsOfTheRangeTests)
{
    EXPECT_FALSE(IntExtensions::IsInRange(5, 0, 5));
    EXPECT_TRUE(IntExtensions::IsInRange(0, 0, 5));
    EXPECT_FALSE(IntExtensions::IsInRange(-1, 0, 5));
    EXPECT_TRUE(FloatExtensions::IsInRange(5.0f, 0.0f, 5.0f));
    EXPECT_TRUE(FloatExtensions::IsInRange(0.0f, 0.0f, 5.0f));
    EXPECT_FALSE(FloatExtensions::IsInRange(std::nanf(""), 0.0f, 5.0f));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
}

TEST(SequenceTests, ListAndSequenceHelpers)
{
    const std::vector<int> values{4, 7, 4};
    // The value 4 occurs twice and the first index wins.
    EXPECT_EQ(ListExtensions::IndexOf(values, 4), 0);
    EXPECT_EQ(ListExtensions::IndexOf(values, 9), -1);
    EXPECT_EQ(ListExtensions::IndexOf(values, [](int v) { return v > 5; }), 1);
    EXPECT_TRUE(EnumExtensions::EqualsOneOf(Suit::Spades, std::vector<Suit>{Suit::Hearts, Suit::Spades}));
    EXPECT_FALSE(EnumExtensions::EqualsOneOf(Suit::Spades, std::vector<Suit>{}));
    // The trailing 6 is handed to the predicate as its limit, and 7 exceeds it.
    EXPECT_TRUE(SequenceExtensions::Any(
        values, [](int v, int limit) { return v > limit; }, 6));

    std::vector<std::string> empty;
    std::string last = "untouched";
    EXPECT_FALSE(ListExtensions::RemoveLast(empty, last));
    // A failed RemoveLast overwrites the output with an empty value, so callers cannot keep a
    // fallback in it.
    EXPECT_EQ(last, "");
    std::vector<std::string> list{"a", "b"};
    EXPECT_TRUE(ListExtensions::RemoveLast(list, last));
    EXPECT_EQ(last, "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));

    std::set<int> set{7};
    HashSetExtensions::AddRange(set, values);
    EXPECT_EQ(set, (std::set<int>{4, 7}));
}
} // namespace
