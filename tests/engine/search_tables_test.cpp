/*
 * Checks the tables that the search reads: the conversion of values and bounds between a ply and
 * the next, the numbering of three-column move keys as memo slots, and the reset of the memo.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/search_tables.h"

namespace engine {
namespace {

TEST(BuildValueTables, GivesTheParentValuesAndChildBounds) {
    SearchTables tables;
    BuildValueTables(tables);
    // For v from 1 to 20, parentValue[childBound[v]] is v again: 19 gives the bound 1, which turns
    // back into 19. Both 11 and 12 turn into 9, and the bound for 9 is 12.
    const std::array<ValueCode, 21> parent{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,
                                           9,  9,  8,  7,  6,  5,  4,  3,  2,  1};
    const std::array<ValueCode, 21> child{20, 20, 19, 18, 17, 16, 15, 14, 13, 12, 10,
                                          9,  8,  7,  6,  5,  4,  3,  2,  1,  0};
    EXPECT_EQ(tables.parentValue, parent);
    EXPECT_EQ(tables.childBound, child);
}

TEST(BuildKeyIndex, NumbersTheSequencesOfThreeColumnsBothWays) {
    SearchTables tables;
    BuildKeyIndex(tables);
    // A key holds one column per hex digit. First column 1 has 6 * 5 = 30 sequences, so 0x213 gets
    // slot 31.
    EXPECT_EQ(tables.SlotOf(0x123), 1);
    EXPECT_EQ(tables.SlotOf(0x124), 2);
    EXPECT_EQ(tables.SlotOf(0x127), 5);
    EXPECT_EQ(tables.SlotOf(0x132), 6);
    EXPECT_EQ(tables.SlotOf(0x213), 31);
    EXPECT_EQ(tables.SlotOf(0x657), 105);
    EXPECT_EQ(tables.SlotOf(0x321), 1);
    EXPECT_EQ(tables.SlotOf(0x756), 105);
    // Not memoised: a repeated column, or a and c the same column.
    for (int key : {0x111, 0x112, 0x121, 0x343, 0x777})
        EXPECT_EQ(tables.SlotOf(key), 0);

    int slots = 0;
    std::array<int, kMemoSlots> uses{};
    for (int key = kFirstMoveKey; key <= kLastMoveKey; ++key) {
        const int slot = tables.SlotOf(key);
        if (slot == 0) continue;
        ++slots;
        ++uses[slot];
        // Swapping the outer digits, as from 0x123 to 0x321, must lead to the same slot.
        EXPECT_EQ(tables.SlotOf((key & 0xF) << 8 | (key & 0xF0) | key >> 8), slot) << key;
    }
    // 7 * 6 * 5 sequences of distinct columns, two to a slot.
    EXPECT_EQ(slots, 210);
    for (int slot = 1; slot < kMemoSlots; ++slot)
        EXPECT_EQ(uses[slot], 2) << slot;
}

TEST(ResetMemo, StampsStartAtOneAndEntriesAtZero) {
    SearchState state;
    state.memoStamp.fill(9);
    state.moveKey.fill(0x123);
    state.memoTable[5][7] = MemoEntry{4, 17};
    ResetMemo(state);
    for (int p = 0; p < kPlies; ++p) {
        // The stamp must differ from the 0 of a cleared entry, or an empty entry would look
        // current.
        EXPECT_EQ(state.memoStamp[p], 1u);
        EXPECT_EQ(state.moveKey[p], 0);
    }
    EXPECT_EQ(state.memoTable[5][7].stamp, 0u);
    EXPECT_EQ(state.memoTable[5][7].value, 0);
}

}  // namespace
}  // namespace engine
