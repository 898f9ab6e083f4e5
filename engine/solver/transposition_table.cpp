#include "transposition_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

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
    reciprocal_ = ~static_cast<Uint128>(0) / size_ + 1;
    // Every look-up lands on a page of its own: in pages of 2 MB, the processor finds the page
    // without walking the page tables, which otherwise costs as much as the look-up's cache miss.
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t bytes = (size_ * sizeof(Slot) + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, bytes);
    if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without huge pages, the table still works
#endif
    slots_.reset(static_cast<Slot*>(memory));
    Clear();
}

void TranspositionTable::Clear() {
    std::memset(slots_.get(), 0, size_ * sizeof(Slot));
}

template <typename Update>
void TranspositionTable::Store(Bitboard key, std::uint64_t work, Update update) {
    Slot& slot = SlotOf(key);
    const auto check = static_cast<std::uint32_t>(key);
    const auto width = static_cast<std::uint8_t>(std::bit_width(work));
    const auto question = static_cast<std::uint8_t>(question_.load(std::memory_order_relaxed));
    Entry deep = Load(slot.deep);
    if (deep.key == check) {
        update(deep);
        deep.work = std::max(deep.work, width);
        deep.question = question;
        return Save(slot.deep, deep);
    }
    Entry recent = Load(slot.recent);
    if (recent.key == check) {
        update(recent);
        recent.work = std::max(recent.work, width);
        recent.question = question;
        return Save(slot.recent, recent);
    }
    Entry fresh{check, 0, 0, 0, question, width};
    update(fresh);
    // An entry of an earlier question gives its place to the new one.
    const bool deepEmpty = (deep.lowerAbove | deep.upperBelow) == 0;
    if (deepEmpty || deep.question != question) return Save(slot.deep, fresh);
    // The first entry goes to the search that cost at least as many positions; the one it
    // displaces becomes the second.
    if (width >= deep.work) {
        Save(slot.recent, deep);
        return Save(slot.deep, fresh);
    }
    Save(slot.recent, fresh);
}

void TranspositionTable::StoreLower(Bitboard key, std::uint64_t work, int lower, int column) {
    Store(key, work, [lower, column](Entry& entry) {
        entry.lowerAbove =
            static_cast<std::uint8_t>(std::max(lower + kUnknown, int{entry.lowerAbove}));
        entry.columnPlusOne = static_cast<std::uint8_t>(column + 1);
    });
}

void TranspositionTable::StoreUpper(Bitboard key, std::uint64_t work, int upper) {
    Store(key, work, [upper](Entry& entry) {
        const int below = kUnknown - upper;
        if (entry.upperBelow == 0 || below > entry.upperBelow) {
            entry.upperBelow = static_cast<std::uint8_t>(below);
        }
    });
}

}  // namespace solver
