#pragma once

#include "runtime/Di/TypeName.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

// A comparable, hashable value that stands for one C++ type and carries its simple and full
// names. The container keys its bindings by TypeId, which is also how code names types at run
// time (lists of contracts, signal declarations). const, volatile and references are ignored:
// TypeId::Of<const Foo&>() == TypeId::Of<Foo>().

namespace Di
{
namespace Detail
{
struct TypeInfo
{
    std::string_view Simple;
    std::string_view Full;
};

// One object per type in the program; its address is the identity of the type.
template <typename T> inline constexpr TypeInfo TypeInfoOf{TypeName<T>::Simple, TypeName<T>::Full};
} // namespace Detail

class TypeId
{
  public:
    template <typename T> static constexpr TypeId Of() noexcept
    {
        return TypeId(&Detail::TypeInfoOf<std::remove_cvref_t<T>>);
    }

    constexpr std::string_view Name() const noexcept { return _info->Simple; }
    constexpr std::string_view FullName() const noexcept { return _info->Full; }
    std::size_t Hash() const noexcept { return std::hash<const void*>{}(_info); }

    friend constexpr bool operator==(TypeId, TypeId) noexcept = default;

  private:
    constexpr explicit TypeId(const Detail::TypeInfo* info) noexcept : _info(info) {}

    const Detail::TypeInfo* _info;
};
} // namespace Di

template <> struct std::hash<Di::TypeId>
{
    std::size_t operator()(Di::TypeId id) const noexcept { return id.Hash(); }
};
