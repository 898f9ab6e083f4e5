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
    size_ = megabytes_ * (std::size_t{1} << 20) / sizeof(Entry);
    while (!IsPrime(size_))
        --size_;
    entries_ = std::make_unique_for_overwrite<Entry[]>(size_);
    Clear();
}

void TranspositionTable::Clear() {
    std::memset(entries_.get(), 0, size_ * sizeof(Entry));
}

Bounds TranspositionTable::Get(Bitboard key) const {
    const Entry& entry = Slot(key);
    if (entry.key != static_cast<std::uint32_t>(key)) return {};
    Bounds bounds;
    if (entry.lowerAbove) bounds.lower = entry.lowerAbove - kUnknown;
    if (entry.upperBelow) bounds.upper = kUnknown - entry.upperBelow;
    bounds.column = entry.columnPlusOne - 1;
    return bounds;
}

void TranspositionTable::StoreLower(Bitboard key, int lower, int column) {
    Entry& entry = Slot(key);
    if (entry.key != static_cast<std::uint32_t>(key))
        entry = Entry{static_cast<std::uint32_t>(key), 0, 0, 0, 0};
    entry.lowerAbove = static_cast<std::uint8_t>(std::max(lower + kUnknown, int{entry.lowerAbove}));
    entry.columnPlusOne = static_cast<std::uint8_t>(column + 1);
}

void TranspositionTable::StoreUpper(Bitboard key, int upper) {
    Entry& entry = Slot(key);
    if (entry.key != static_cast<std::uint32_t>(key))
        entry = Entry{static_cast<std::uint32_t>(key), 0, 0, 0, 0};
    const int below = kUnknown - upper;
    if (entry.upperBelow == 0 || below > entry.upperBelow) {
        entry.upperBelow = static_cast<std::uint8_t>(below);
    }
}

}  // namespace solver
