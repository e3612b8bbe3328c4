// The bag of per-move infos carried by a move result (the score and the streak of a move). Infos are small
// plain values kept inline, at most one of each type, so that building a result never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace Vantrel::Modules::Match::Model
{

// Marker base of the infos a result can carry.
struct IMoveInfo
{
};

class MoveExtras
{
  public:
    static constexpr std::size_t MaxInfos = 4;
    static constexpr std::size_t MaxInfoSize = 32;

    // Adds an info, replacing an earlier one of the same type.
    template <typename T> void Add(const T& info)
    {
        CheckInfoType<T>();
        Slot* slot = Find(&TypeTag<T>::Key);
        if (slot == nullptr)
        {
            if (_count == MaxInfos)
            {
                throw std::length_error("A move result carries too many infos");
            }
            slot = &_slots[_count++];
            slot->Key = &TypeTag<T>::Key;
        }
        std::memcpy(slot->Bytes, &info, sizeof(T));
    }

    template <typename T> bool TryGet(T& info) const
    {
        CheckInfoType<T>();
        const Slot* slot = Find(&TypeTag<T>::Key);
        if (slot == nullptr)
        {
            return false;
        }
        std::memcpy(&info, slot->Bytes, sizeof(T));
        return true;
    }

    std::size_t Count() const { return _count; }

  private:
    template <typename T> struct TypeTag
    {
        static constexpr char Key = 0;
    };

    struct Slot
    {
        const char* Key = nullptr;
        alignas(std::max_align_t) unsigned char Bytes[MaxInfoSize]{};
    };

    template <typename T> static constexpr void CheckInfoType()
    {
        static_assert(std::is_base_of_v<IMoveInfo, T>, "A move info derives from IMoveInfo");
        static_assert(std::is_trivially_copyable_v<T>, "A move info is a plain value");
        static_assert(sizeof(T) <= MaxInfoSize, "A move info is small");
    }

    Slot* Find(const char* key)
    {
        for (std::size_t i = 0; i < _count; ++i)
        {
            if (_slots[i].Key == key)
            {
                return &_slots[i];
            }
        }
        return nullptr;
    }
    const Slot* Find(const char* key) const { return const_cast<MoveExtras*>(this)->Find(key); }

    std::array<Slot, MaxInfos> _slots{};
    std::size_t _count = 0;
};

} // namespace Vantrel::Modules::Match::Model
