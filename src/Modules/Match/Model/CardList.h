// An ordered list of card references with room for a whole deck held inline, so that moves, results and
// search buffers never allocate. Index 0 is the bottom card. The cards are owned by the table.
#pragma once

#include "Modules/Match/Model/CardInfo.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace Vantrel::Modules::Match::Model
{

class CardList
{
  public:
    static constexpr std::size_t Capacity = DeckSize;

    CardList() = default;
    CardList(std::initializer_list<ICardInfo*> cards)
    {
        Assign(std::span<ICardInfo* const>(cards.begin(), cards.size()));
    }
    explicit CardList(std::span<ICardInfo* const> cards) { Assign(cards); }

    void Assign(std::span<ICardInfo* const> cards)
    {
        if (cards.size() > Capacity)
        {
            throw std::length_error("A card list holds at most one deck");
        }
        _size = cards.size();
        for (std::size_t i = 0; i < _size; ++i)
        {
            _cards[i] = cards[i];
        }
    }

    void PushBack(ICardInfo* card)
    {
        if (_size == Capacity)
        {
            throw std::length_error("A card list holds at most one deck");
        }
        _cards[_size++] = card;
    }
    void Clear() { _size = 0; }

    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    ICardInfo* operator[](std::size_t index) const
    {
        assert(index < _size);
        return _cards[index];
    }
    ICardInfo* Front() const { return (*this)[0]; }
    ICardInfo* Back() const { return (*this)[_size - 1]; }

    ICardInfo* const* begin() const { return _cards.data(); }
    ICardInfo* const* end() const { return _cards.data() + _size; }
    std::span<ICardInfo* const> View() const { return {_cards.data(), _size}; }
    operator std::span<ICardInfo* const>() const { return View(); }

  private:
    std::array<ICardInfo*, Capacity> _cards{};
    std::size_t _size = 0;
};

} // namespace Vantrel::Modules::Match::Model
