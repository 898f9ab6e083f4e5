#include "engine/search_tables.h"

namespace engine {

void BuildKeyIndex(SearchTables& tables) {
    tables.KeyIndex.fill(0);
    std::int32_t n = 0;
    for (int a = 1; a <= 7; ++a) {
        for (int b = 1; b <= 7; ++b) {
            for (int c = 1; c <= 7; ++c) {
                if (b != a && c != b && c > a) {
                    ++n;
                    tables.KeyIndex[256 * a + 16 * b + c - kFirstMoveKey] = n;
                    tables.KeyIndex[256 * c + 16 * b + a - kFirstMoveKey] = n;
                }
            }
        }
    }
}

void BuildValueTables(SearchTables& tables) {
    tables.ParentValue.fill(0);
    tables.ChildBound.fill(0);
    tables.ChildBound[0] = kWinNow;
    tables.ParentValue[0] = kWinNow;
    for (int i = 1; i <= 10; ++i)
        tables.ParentValue[i] = static_cast<TValueCode>(20 - i);
    // A win with the tenth disc passes up as a loss with the ninth: there is no loss code 10.
    tables.ParentValue[11] = 9;
    for (int i = 12; i <= 20; ++i)
        tables.ParentValue[i] = static_cast<TValueCode>(21 - i);
    // Ascending, so ChildBound[9] ends at 12; ChildBound[20] is never written and stays 0.
    for (int i = 1; i <= 20; ++i) {
        tables.ChildBound[tables.ParentValue[i]] = static_cast<TValueCode>(i);
    }
}

void ResetMemo(SearchState& state) {
    for (int p = 0; p < kPlies; ++p) {
        state.MemoStamp[p] = 1;
        state.MoveKey[p] = 0;
        state.MemoTable[p].fill(TMemoEntry{0, 0});
    }
}

}  // namespace engine
