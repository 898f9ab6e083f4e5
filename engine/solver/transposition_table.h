#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "position.h"

namespace solver {

// What is known of a position's score: lower ≤ score ≤ upper, and the column that was best or
// refuted the search last time (kNoColumn when none is known).
struct Bounds {
    static constexpr int kNoColumn = -1;
    int lower = -kCells;
    int upper = kCells;
    int column = kNoColumn;
};

// Bounds on the scores of positions searched, a fixed number of entries of 8 bytes, each
// replaced by the latest position of its slot. An entry keeps the key modulo 2^32, and the slot
// is the key modulo a prime of at least 2^17, which together tell every key below 2^49 apart:
// a position never reads another's bounds.
class TranspositionTable {
  public:
    static constexpr std::size_t kMinMegabytes = 1;

    explicit TranspositionTable(std::size_t megabytes);

    // Forgets every position.
    void Clear();
    std::size_t Megabytes() const { return megabytes_; }

    Bounds Get(Bitboard key) const;
    void StoreLower(Bitboard key, int lower, int column);
    void StoreUpper(Bitboard key, int upper);

  private:
    // Zero bytes mean "nothing known": the bounds are stored as distances from ±64.
    struct Entry {
        std::uint32_t key;
        std::uint8_t lowerAbove;  // lower + 64
        std::uint8_t upperBelow;  // 64 − upper
        std::uint8_t columnPlusOne;
        std::uint8_t unused;
    };
    static_assert(sizeof(Entry) == 8);
    static constexpr int kUnknown = 64;

    Entry& Slot(Bitboard key) const { return entries_[key % size_]; }

    std::size_t megabytes_;
    std::size_t size_;
    std::unique_ptr<Entry[]> entries_;
};

}  // namespace solver
