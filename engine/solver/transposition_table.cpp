#include "transposition_table.h"

#include <algorithm>
#include <cstring>

namespace solver {
namespace {

bool IsPrime(std::size_t n) {
    if (n < 2) return false;
    for (std::size_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t megabytes)
    : megabytes_(std::max(megabytes, kMinMegabytes)) {
    // 2^17 − 1 is prime: the smallest table still tells every key apart (see the class).
    size_ = megabytes_ * (std::size_t{1} << 20) / sizeof(Slot);
    while (!IsPrime(size_))
        --size_;
    slots_ = std::make_unique_for_overwrite<Slot[]>(size_);
    Clear();
}

void TranspositionTable::Clear() {
    std::memset(slots_.get(), 0, size_ * sizeof(Slot));
}

Bounds TranspositionTable::Get(Bitboard key) const {
    const Slot& slot = slots_[key % size_];
    const auto check = static_cast<std::uint32_t>(key);
    const Entry& entry = slot.deep.key == check ? slot.deep : slot.recent;
    if (entry.key != check) return {};
    Bounds bounds;
    if (entry.lowerAbove) bounds.lower = entry.lowerAbove - kUnknown;
    if (entry.upperBelow) bounds.upper = kUnknown - entry.upperBelow;
    bounds.column = entry.columnPlusOne - 1;
    return bounds;
}

TranspositionTable::Entry& TranspositionTable::EntryFor(Bitboard key, int discs) {
    Slot& slot = slots_[key % size_];
    const auto check = static_cast<std::uint32_t>(key);
    if (slot.deep.key == check) return slot.deep;
    if (slot.recent.key == check) return slot.recent;
    const Entry fresh{check, 0, 0, 0, static_cast<std::uint8_t>(discs)};
    // The first entry goes to the position of fewer discs, whose search took longer; the one
    // it displaces becomes the second.
    const bool deepEmpty = (slot.deep.lowerAbove | slot.deep.upperBelow) == 0;
    if (deepEmpty || discs <= slot.deep.discs) {
        if (!deepEmpty) slot.recent = slot.deep;
        return slot.deep = fresh;
    }
    return slot.recent = fresh;
}

void TranspositionTable::StoreLower(Bitboard key, int discs, int lower, int column) {
    Entry& entry = EntryFor(key, discs);
    entry.lowerAbove = static_cast<std::uint8_t>(std::max(lower + kUnknown, int{entry.lowerAbove}));
    entry.columnPlusOne = static_cast<std::uint8_t>(column + 1);
}

void TranspositionTable::StoreUpper(Bitboard key, int discs, int upper) {
    Entry& entry = EntryFor(key, discs);
    const int below = kUnknown - upper;
    if (entry.upperBelow == 0 || below > entry.upperBelow) {
        entry.upperBelow = static_cast<std::uint8_t>(below);
    }
}

}  // namespace solver
