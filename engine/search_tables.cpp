#include "engine/search_tables.h"

namespace engine {

void BuildKeyIndex(SearchTables& tables) {
    tables.keyIndex.fill(0);
    std::int32_t n = 0;
    for (int a = 1; a <= 7; ++a) {
        for (int b = 1; b <= 7; ++b) {
            for (int c = 1; c <= 7; ++c) {
                if (b != a && c != b && c > a) {
                    ++n;
                    tables.keyIndex[256 * a + 16 * b + c - kFirstMoveKey] = n;
                    tables.keyIndex[256 * c + 16 * b + a - kFirstMoveKey] = n;
                }
            }
        }
    }
}

void BuildValueTables(SearchTables& tables) {
    tables.parentValue.fill(0);
    tables.childBound.fill(0);
    tables.childBound[0] = kWinNow;
    tables.parentValue[0] = kWinNow;
    for (int i = 1; i <= 10; ++i)
        tables.parentValue[i] = static_cast<ValueCode>(20 - i);
    // A win with the tenth disc passes up as a loss with the ninth: there is no loss code 10.
    tables.parentValue[11] = 9;
    for (int i = 12; i <= 20; ++i)
        tables.parentValue[i] = static_cast<ValueCode>(21 - i);
    // Ascending, so childBound[9] ends at 12; childBound[20] is never written and stays 0.
    for (int i = 1; i <= 20; ++i) {
        tables.childBound[tables.parentValue[i]] = static_cast<ValueCode>(i);
    }
}

void ResetMemo(SearchState& state) {
    for (int p = 0; p < kPlies; ++p) {
        state.memoStamp[p] = 1;
        state.moveKey[p] = 0;
        state.memoTable[p].fill(MemoEntry{0, 0});
    }
}

}  // namespace engine
