/*
 * Checks the text that Format builds from composite format strings, and the strings it has to
 * refuse. Two tables drive it: rows of the first pair a call with its exact result, rows of the
 * second hold calls that must throw FormatError. Each row stores its call as a closure, so
 * arguments of unlike types fit into one table and the formatting runs inside the test body, where
 * a failure belongs to one named case.
 */
#include "Core/Logger/CompositeFormat.h"
#include "Extensions/ArgumentErrors.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
using Vantrel::Core::Logger::Format;

// An argument with a ToString member. The square brackets in its text must come through unchanged,
// as only braces mean something to Format.
struct Card
{
    std::string ToString() const { return "[Hearts] Ace"; }
};

// An enum without a text form, which has to come out as its number. The value 7 tells a real
// conversion from a zero that merely happened to be there.
enum class Plain
{
    First = 7,
};

// One row of the table of good formats.
struct FormatCase
{
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // letters, digits and underscores, as googletest demands.
    const char* Name;
    // Called in the test body only; building the table formats nothing.
    std::function<std::string()> Run;
    std::string Expected;
};

class CompositeFormatTest : public testing::TestWithParam<FormatCase>
{
};

// Compares the whole text, so a stray space or a missing digit fails the case just as a wrong
// number does.
TEST_P(CompositeFormatTest, WritesTheExpectedText)
{
    EXPECT_EQ(GetParam().Run(), GetParam().Expected);
}

// The largest double written in full with 99 decimals: the widest text a fixed format makes.
const std::string WidestFixed =
    "-" +
    std::string("179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
                "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
                "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
                "738177180919299881250404026184124858368") +
    "." + std::string(99, '0');

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeFormatTest,
    testing::Values(
        FormatCase{"Placeholders", [] { return Format("{1} then {0}", "a", 2); }, "2 then a"},
        FormatCase{"RepeatedIndex", [] { return Format("{0}{0}", 'x'); }, "xx"},
        FormatCase{"DoubledBraces", [] { return Format("{{{0}}} {{}}", 5); }, "{5} {}"},
        FormatCase{"RightAlign", [] { return Format("[{0,5}]", "ab"); }, "[   ab]"},
        FormatCase{"LeftAlign", [] { return Format("[{0,-5}]", "ab"); }, "[ab   ]"},
        FormatCase{"AlignNeverCuts", [] { return Format("[{0,2}]", "abcd"); }, "[abcd]"},
        FormatCase{"AlignWithFormat", [] { return Format("[{0,7:F2}]", 3.14159); }, "[   3.14]"},
        FormatCase{"Bools", [] { return Format("{0} {1}", true, false); }, "True False"},
        FormatCase{"Negative", [] { return Format("{0}", -42); }, "-42"},
        FormatCase{"Int64Min", [] { return Format("{0}", INT64_MIN); }, "-9223372036854775808"},
        FormatCase{"Unsigned", [] { return Format("{0}", UINT64_MAX); }, "18446744073709551615"},
        FormatCase{"FloatShortest", [] { return Format("{0} {1}", 0.1f, 2.5); }, "0.1 2.5"},
        FormatCase{"LargeDoubleExponent", [] { return Format("{0}", 1e20); }, "1E+20"},
        FormatCase{"FixedDefault", [] { return Format("{0:F}", 2.0); }, "2.00"},
        FormatCase{"FixedPrecision", [] { return Format("{0:F3}", 1.23456); }, "1.235"},
        FormatCase{"FixedWidestDouble", [] { return Format("{0:F99}", -DBL_MAX); }, WidestFixed},
        FormatCase{"FixedOnInteger", [] { return Format("{0:F1}", 7); }, "7.0"},
        FormatCase{"DecimalDigits", [] { return Format("{0:D2}:{1:D2}", 2, 3); }, "02:03"},
        FormatCase{"DecimalNegative", [] { return Format("{0:D3}", -5); }, "-005"},
        FormatCase{"Hex", [] { return Format("{0:X4} {1:x}", 255, 255); }, "00FF ff"},
        FormatCase{"Grouped", [] { return Format("{0:N0} {1:N2}", 1234567, -1234.5); },
                   "1,234,567 -1,234.50"},
        FormatCase{"Scientific", [] { return Format("{0:E2}", 1234.5); }, "1.23E+003"},
        FormatCase{"Percent", [] { return Format("{0:P1}", 0.256); }, "25.6 %"},
        FormatCase{"CustomOptionalDigits", [] { return Format("{0:##.##}", 12.345); }, "12.35"},
        FormatCase{"CustomTrimsZeros", [] { return Format("{0:##.##}", 3.1); }, "3.1"},
        FormatCase{"CustomZeroIsEmpty", [] { return Format("[{0:####}]", 0.0); }, "[]"},
        FormatCase{"CustomRequiredDigits", [] { return Format("{0:00.00}", 3.1); }, "03.10"},
        FormatCase{"CustomGroups", [] { return Format("{0:#,##0}", 1234567); }, "1,234,567"},
        FormatCase{"CustomLiterals", [] { return Format("{0:#0.0 s}", 2.75); }, "2.8 s"},
        FormatCase{"FormatIgnoredByText", [] { return Format("{0:F2}", "text"); }, "text"},
        FormatCase{"ToStringMember", [] { return Format("card {0}", Card{}); }, "card [Hearts] Ace"},
        FormatCase{"EnumWithoutTextForm", [] { return Format("{0}", Plain::First); }, "7"},
        FormatCase{"Exception", [] { return Format("{0}", std::runtime_error("boom")); }, "boom"},
        FormatCase{"NotANumber", [] { return Format("{0:F2}", std::nan("")); }, "NaN"},
        FormatCase{"NoPlaceholders", [] { return Format("plain", 1); }, "plain"},
        FormatCase{"RoundTripWholeNumbers", [] { return Format("{0} {1} {2}", 100.0, -60.0, 0.0); },
                   "100 -60 0"},
        FormatCase{"RoundTripUpTo1E15",
                   [] { return Format("{0} {1} {2}", 1e14, 123456789012345.0, 1234567890123456.0); },
                   "100000000000000 123456789012345 1234567890123456"},
        FormatCase{"RoundTripFrom1E15", [] { return Format("{0} {1} {2}", 1e15, -1.5e16, 1e300); },
                   "1E+15 -1.5E+16 1E+300"},
        FormatCase{"RoundTripSmall",
                   [] { return Format("{0} {1} {2} {3}", 0.0001, 0.00012, 0.00001, 1.5e-7); },
                   "0.0001 0.00012 1E-05 1.5E-07"},
        FormatCase{"RoundTripShortest", [] { return Format("{0} {1}", 0.1 + 0.2, 1.0 / 3.0); },
                   "0.30000000000000004 0.3333333333333333"},
        FormatCase{"RoundTripFloat", [] { return Format("{0} {1} {2}", 1e7f, 1234567.0f, 0.1f); },
                   "1E+07 1234567 0.1"},
        FormatCase{"GeneralWithoutPrecisionIsRoundTrip", [] { return Format("{0:G} {1:R}", 1e15, 250.0); },
                   "1E+15 250"},
        FormatCase{"FixedTiesAwayFromZero",
                   [] { return Format("{0:F0} {1:F0} {2:F2} {3:F2} {4:F0}", 0.5, 2.5, 0.125, -0.375, -1.5); },
                   "1 3 0.13 -0.38 -2"},
        FormatCase{"FixedRoundsTheBinaryValue", [] { return Format("{0:F2} {1:F1}", 1.005, 0.25f); },
                   "1.00 0.3"},
        FormatCase{"FixedCarries", [] { return Format("{0:F1} {1:N0}", 9.96, 999999.5); }, "10.0 1,000,000"},
        FormatCase{"FixedTinyAndNegativeZero", [] { return Format("{0:F2} {1:F2}", 1e-300, -0.001); },
                   "0.00 -0.00"},
        FormatCase{"PercentTiesAwayFromZero", [] { return Format("{0:P0} {1:P1}", 0.125, 0.0005); },
                   "13 % 0.1 %"},
        FormatCase{"CustomTiesAwayFromZero",
                   [] { return Format("{0:0} {1:0.00} {2:#.#}", 2.5, 1.005, -0.25); }, "3 1.01 -.3"},
        FormatCase{"CustomPercent", [] { return Format("{0:0.0%}", 0.1255); }, "12.6%"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.Name); });

// One row of the table of refused formats; it needs no expected text, since the call must not
// return.
struct BadFormatCase
{
    const char* Name;
    std::function<std::string()> Run;
};

class CompositeFormatErrorTest : public testing::TestWithParam<BadFormatCase>
{
};

// The error's text is left open here. An exception of an unrelated type fails the case just as a
// normal return does.
TEST_P(CompositeFormatErrorTest, ThrowsFormatError)
{
    EXPECT_THROW(GetParam().Run(), Extensions::FormatError);
}

// Most rows break the syntax of a placeholder, but two are well formed and fail on their
// arguments. {1} asks for a second argument where one is given, as indices start at 0. {0:D2}
// needs an integer and gets 1.5; the reverse is allowed, as F1 on the integer 7 gives 7.0 in the
// table above. A closing brace on its own is an error too, and has to be doubled to be printed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeFormatErrorTest,
    testing::Values(BadFormatCase{"IndexBeyondArguments", [] { return Format("{1}", 1); }},
                    BadFormatCase{"UnclosedPlaceholder", [] { return Format("{0", 1); }},
                    BadFormatCase{"LoneClosingBrace", [] { return Format("a } b", 1); }},
                    BadFormatCase{"NoIndex", [] { return Format("{}", 1); }},
                    BadFormatCase{"NonNumericIndex", [] { return Format("{x}", 1); }},
                    BadFormatCase{"AlignmentWithoutNumber", [] { return Format("{0,}", 1); }},
                    BadFormatCase{"IntegerFormatOnFloat", [] { return Format("{0:D2}", 1.5); }}),
    [](const testing::TestParamInfo<BadFormatCase>& info) { return std::string(info.param.Name); });
} // namespace
