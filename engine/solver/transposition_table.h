#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "position.h"

namespace solver {

// GCC's and Clang's 128-bit integer, for the table's reciprocal.
__extension__ using Uint128 = unsigned __int128;

// What is known of a position's score: lower ≤ score ≤ upper, and the column that was best or
// refuted the search last time (kNoColumn when none is known).
struct Bounds {
    static constexpr int kNoColumn = -1;
    int lower = -kCells;
    int upper = kCells;
    int column = kNoColumn;
};

// Bounds on the scores of positions searched, in a fixed number of slots of two entries of 8
// bytes: the first keeps the entry that cost the most positions to find, the second the latest
// one. Each entry remembers the question it was found for (see NextQuestion()): an entry of an
// earlier question gives way to any new one, so that a table kept over a long batch of unrelated
// positions does not fill with what the first of them cost. An entry keeps the key modulo 2^32, and
// the slot is the key modulo a prime of at least 2^17, which together tell every key below 2^49
// apart: a position never reads another's bounds.
//
// Solvers on several threads may share one table: an entry is read and written as one 64-bit
// word, so that a reader sees it whole, with bounds that hold for its key. Two stores at once
// may lose one of them, which costs work but never a wrong score.
class TranspositionTable {
  public:
    static constexpr std::size_t kMinMegabytes = 1;

    explicit TranspositionTable(std::size_t megabytes);

    // Forgets every position.
    void Clear();
    // Starts a new question: what is stored from now on displaces the entries stored before,
    // which are still read until then.
    void NextQuestion() {
        question_.store((question_.load(std::memory_order_relaxed) + 1) & kQuestionMask,
                        std::memory_order_relaxed);
    }
    std::size_t Megabytes() const { return megabytes_; }

    // Starts reading the slot of `key` from memory, so that a Get() soon after finds it at hand.
    void Prefetch(Bitboard key) const { __builtin_prefetch(&SlotOf(key)); }
    Bounds Get(Bitboard key) const {
        const Slot& slot = SlotOf(key);
        const auto check = static_cast<std::uint32_t>(key);
        Entry entry = Load(slot.deep);
        if (entry.key != check) entry = Load(slot.recent);
        if (entry.key != check) return {};
        Bounds bounds;
        if (entry.lowerAbove) bounds.lower = entry.lowerAbove - kUnknown;
        if (entry.upperBelow) bounds.upper = kUnknown - entry.upperBelow;
        bounds.column = entry.columnPlusOne - 1;
        return bounds;
    }
    // Records what a search of the position of `key` found, after searching `work` positions.
    void StoreLower(Bitboard key, std::uint64_t work, int lower, int column);
    void StoreUpper(Bitboard key, std::uint64_t work, int upper);

  private:
    // Zero bytes mean "nothing known": the bounds are stored as distances from ±64.
    struct Entry {
        std::uint32_t key;
        std::uint8_t lowerAbove;  // lower + 64
        std::uint8_t upperBelow;  // 64 − upper
        std::uint8_t columnPlusOne : 3;
        std::uint8_t question : 5;  // NextQuestion()'s count, modulo 32, when it was stored
        std::uint8_t work;          // the bit width of the positions searched to find it
    };
    static_assert(sizeof(Entry) == sizeof(std::uint64_t));
    // The two entries as the words they are read and written as.
    struct Slot {
        std::uint64_t deep;
        std::uint64_t recent;
    };
    static Entry Load(const std::uint64_t& word) {
        // The table's memory is never const: only this reader's view of it is.
        return std::bit_cast<Entry>(
            std::atomic_ref(const_cast<std::uint64_t&>(word)).load(std::memory_order_relaxed));
    }
    static void Save(std::uint64_t& word, Entry entry) {
        std::atomic_ref(word).store(std::bit_cast<std::uint64_t>(entry), std::memory_order_relaxed);
    }
    static constexpr int kUnknown = 64;
    static constexpr unsigned kQuestionMask = 31;

    // The slot of `key`: key modulo the number of slots, by multiplying with a precomputed
    // reciprocal rather than dividing, which would cost more than the rest of a look-up.
    const Slot& SlotOf(Bitboard key) const {
        const Uint128 fraction = reciprocal_ * key;
        const auto high = static_cast<std::uint64_t>(fraction >> 64);
        const auto low = static_cast<std::uint64_t>(fraction);
        const Uint128 product =
            static_cast<Uint128>(high) * size_ + ((static_cast<Uint128>(low) * size_) >> 64);
        return slots_[static_cast<std::size_t>(product >> 64)];
    }
    Slot& SlotOf(Bitboard key) { return const_cast<Slot&>(std::as_const(*this).SlotOf(key)); }
    // Applies `update` to the entry of `key`, found or made (in a new one, nothing is known).
    template <typename Update>
    void Store(Bitboard key, std::uint64_t work, Update update);

    std::size_t megabytes_;
    std::atomic<unsigned> question_ = 0;
    std::size_t size_;
    // 2^128 / size_, rounded up: key modulo size_ is the high half of (reciprocal_ · key mod
    // 2^128) · size_.
    Uint128 reciprocal_;
    struct Free {
        void operator()(Slot* memory) const { std::free(memory); }
    };
    std::unique_ptr<Slot[], Free> slots_;
};

}  // namespace solver
