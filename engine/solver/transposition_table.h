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

// Bounds on the scores of positions searched, in a fixed number of slots of two entries of 8
// bytes: the first keeps the position of the fewest discs (the most work behind it), the second
// the latest one. An entry keeps the key modulo 2^32, and the slot is the key modulo a prime of
// at least 2^17, which together tell every key below 2^49 apart: a position never reads
// another's bounds.
class TranspositionTable {
  public:
    static constexpr std::size_t kMinMegabytes = 1;

    explicit TranspositionTable(std::size_t megabytes);

    // Forgets every position.
    void Clear();
    std::size_t Megabytes() const { return megabytes_; }

    Bounds Get(Bitboard key) const;
    // Records what a search of the position of `key` and `discs` discs found.
    void StoreLower(Bitboard key, int discs, int lower, int column);
    void StoreUpper(Bitboard key, int discs, int upper);

  private:
    // Zero bytes mean "nothing known": the bounds are stored as distances from ±64.
    struct Entry {
        std::uint32_t key;
        std::uint8_t lowerAbove;  // lower + 64
        std::uint8_t upperBelow;  // 64 − upper
        std::uint8_t columnPlusOne;
        std::uint8_t discs;
    };
    static_assert(sizeof(Entry) == 8);
    struct Slot {
        Entry deep;
        Entry recent;
    };
    static constexpr int kUnknown = 64;

    // The entry of `key`, found or made: in a new one, nothing is known.
    Entry& EntryFor(Bitboard key, int discs);

    std::size_t megabytes_;
    std::size_t size_;
    std::unique_ptr<Slot[]> slots_;
};

}  // namespace solver
