/*
 * Checks the readable names and the identity derived from C++ types. Full names join namespaces
 * and enclosing types with dots, while simple names leave those out. Identity ignores const and
 * references.
 */
#include "runtime/Di/TypeId.h"
#include "runtime/Di/TypeName.h"

#include <gtest/gtest.h>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Vantrel::Modules::Match
{
struct MatchModel
{
};
// Takes a type and a number, so that names with both kinds of template argument are covered.
template <typename T, int N> struct Slots
{
};
struct Outer
{
    struct Inner
    {
    };
};
} // namespace Vantrel::Modules::Match

namespace
{
// Lives in an unnamed namespace, which the full name has to show as "{anonymous}".
struct LocalThing
{
};

using Vantrel::Modules::Match::MatchModel;

struct NameCase
{
    Di::TypeId Type;
    std::string_view Simple;
    std::string_view Full;
};

TEST(TypeNameTests, SimpleAndFullNamesOfTypes)
{
    // Worked out at compile time.
    static_assert(Di::TypeName<MatchModel>::Simple == "MatchModel");
    static_assert(Di::TypeName<MatchModel>::Full == "Vantrel.Modules.Match.MatchModel");

    // Qualifiers are handled inside template arguments as well: the simple name of Slots shortens
    // MatchModel, the full name spells it out.
    const std::vector<NameCase> cases = {
        {Di::TypeId::Of<MatchModel>(), "MatchModel", "Vantrel.Modules.Match.MatchModel"},
        {Di::TypeId::Of<Vantrel::Modules::Match::Outer::Inner>(), "Inner",
         "Vantrel.Modules.Match.Outer.Inner"},
        {Di::TypeId::Of<Vantrel::Modules::Match::Slots<MatchModel, 3>>(), "Slots<MatchModel, 3>",
         "Vantrel.Modules.Match.Slots<Vantrel.Modules.Match.MatchModel, 3>"},
        {Di::TypeId::Of<LocalThing>(), "LocalThing", "{anonymous}.LocalThing"},
        {Di::TypeId::Of<int>(), "int", "int"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.Type.Name(), c.Simple);
        EXPECT_EQ(c.Type.FullName(), c.Full);
    }
}

TEST(TypeNameTests, TypeIdIgnoresQualifiersAndTellsTypesApart)
{
    EXPECT_EQ(Di::TypeId::Of<const MatchModel&>(), Di::TypeId::Of<MatchModel>());
    EXPECT_NE(Di::TypeId::Of<MatchModel>(), Di::TypeId::Of<LocalThing>());
    // Same simple name, different types.
    EXPECT_NE(Di::TypeId::Of<Vantrel::Modules::Match::Outer::Inner>(), Di::TypeId::Of<LocalThing>());

    std::unordered_set<Di::TypeId> set{Di::TypeId::Of<MatchModel>(), Di::TypeId::Of<const MatchModel>(),
                                       Di::TypeId::Of<int>()};
    // Three entries leave two, because the const variant hashes and compares equal to the plain
    // type.
    EXPECT_EQ(set.size(), 2u);
}
} // namespace
