#pragma once

#include "runtime/Di/ResolveError.h"
#include "runtime/Di/TypeId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Extra constructor arguments, matched to parameters by type. The constructor is called with one
// ArgumentSlot per extra parameter; each slot converts itself to whatever the parameter wants and
// takes the argument of exactly that type (const and references ignored). Parameters are taken
// by value or by const reference: a reference refers to the copy the binding keeps.

namespace Di::Detail
{
class ArgumentList
{
  public:
    struct Entry
    {
        TypeId Type;
        std::shared_ptr<void> Value;
    };

    static constexpr std::size_t MaxArguments = 64;

    template <typename... TArgs> static ArgumentList Of(TArgs&&... args)
    {
        static_assert(sizeof...(TArgs) <= MaxArguments);
        ArgumentList list;
        list._entries.reserve(sizeof...(TArgs));
        (list._entries.push_back(
             Entry{TypeId::Of<TArgs>(), std::make_shared<std::decay_t<TArgs>>(std::forward<TArgs>(args))}),
         ...);
        return list;
    }

    std::size_t Size() const noexcept { return _entries.size(); }
    const Entry& operator[](std::size_t i) const noexcept { return _entries[i]; }

  private:
    std::vector<Entry> _entries;
};

template <typename... T> inline constexpr bool AreDistinct = true;
template <typename T, typename... TRest>
inline constexpr bool AreDistinct<T, TRest...> =
    (!std::is_same_v<std::decay_t<T>, std::decay_t<TRest>> && ...) && AreDistinct<TRest...>;

// Hands the arguments of one list to one construction and remembers which were taken.
class ArgumentCursor
{
  public:
    ArgumentCursor(const ArgumentList* arguments, TypeId target) noexcept
        : _arguments(arguments), _target(target)
    {
    }

    template <typename U> U& Take()
    {
        using Value = std::remove_cv_t<U>;
        const TypeId wanted = TypeId::Of<Value>();
        for (std::size_t i = 0; _arguments && i < _arguments->Size(); ++i)
        {
            if ((*_arguments)[i].Type == wanted)
            {
                _used |= std::uint64_t{1} << i;
                return *static_cast<Value*>((*_arguments)[i].Value.get());
            }
        }
        throw ResolveError("The constructor of '" + std::string(_target.FullName()) +
                           "' takes an argument of type '" + std::string(wanted.FullName()) +
                           "' that was not given");
    }

    void CheckAllUsed() const
    {
        for (std::size_t i = 0; _arguments && i < _arguments->Size(); ++i)
        {
            if ((_used & (std::uint64_t{1} << i)) == 0)
            {
                throw ResolveError("The argument of type '" + std::string((*_arguments)[i].Type.FullName()) +
                                   "' was given to '" + std::string(_target.FullName()) +
                                   "' but its constructor takes no parameter of that type");
            }
        }
    }

  private:
    const ArgumentList* _arguments;
    TypeId _target;
    std::uint64_t _used = 0;
};

// Stands for one extra parameter of T's constructor. It never converts to T itself, so T's copy
// and move constructors never match.
template <typename T> struct ArgumentSlot
{
    ArgumentCursor* Cursor;

    template <typename U, std::enable_if_t<!std::is_same_v<std::remove_cv_t<U>, T>, int> = 0>
    operator U&() const
    {
        return Cursor->template Take<U>();
    }
};
} // namespace Di::Detail
