#pragma once

#include <cstdint>

namespace engine {

// A position where the computer is to move, with the settings that steer its search.
struct BenchPosition {
    const char* columns;
    std::uint8_t strategy;
    std::uint32_t ticks;
    bool analysis;
};

// Positions from games of the computer against itself, early to late, analysis on and off.
// The comments give the plies a level-8 (level-6) search enters.
inline constexpr BenchPosition kLevel8Set[] = {
    {"////O/XO/X", 0, 0, false},                              // 4 discs: 3,175,742
    {"XO///OX///O", 3, 37, true},                             // 5 discs: 5,890,963
    {"/XO//OXO/X//", 6, 74, false},                           // 6 discs: 3,204,256
    {"///OOXOXO//X/", 1, 11, true},                           // 7 discs: 1,806,886
    {"/X///OXOO/XO/X", 4, 48, false},                         // 8 discs: 1,313,396
    {"/X/OOX/OX/O/XO/", 1, 11, true},                         // 9 discs: 9,177,182
    {"OXO/O//XOXX/O//X", 7, 85, true},                        // 10 discs: 17,285,960
    {"O/OX//XXOXOX//OOX/", 0, 0, false},                      // 12 discs: 2,850,416
    {"/XXOO///OXOOX/XO/XXO", 5, 59, true},                    // 14 discs: 2,177,321
    {"OXO/OOX//XOXXXO/OXO//X", 0, 96, false},                 // 16 discs: 2,901,455
    {"/XOOXO/X/OXOXXO/XOOOX/X/", 3, 33, true},                // 18 discs: 53,632
    {"O/XXOOX/O//OXOOXO/XOXX/XXO", 6, 70, false},             // 20 discs: 102,063
    {"OXO/OOXXOX//XOXXXO/OXOXO/XO/XO", 1, 7, true},           // 24 discs: 91,986
    {"OXO/XXOOX/OXXOX//OXOOXO/XOXXO/XXOO", 4, 44, false},     // 28 discs: 1,470
    {"OXOX/OOXXOX//XOXXXO/OXOXOO/XOOXO/XOXOX", 7, 81, true},  // 32 discs: 164
};

inline constexpr BenchPosition kLevel6Set[] = {
    {"///XXO//O/", 0, 0, false},                                // 4 discs: 139,000
    {"//O/OX/O/X/", 3, 37, true},                               // 5 discs: 341,628
    {"////OXO/XO/X", 6, 74, false},                             // 6 discs: 91,454
    {"XOX///OXO///O", 1, 11, true},                             // 7 discs: 138,574
    {"/XO//OXOX/XO//", 4, 48, false},                           // 8 discs: 117,649
    {"///OOXOXO//XXO/", 7, 85, true},                           // 9 discs: 110,229
    {"/XXO///OXOO/XO/X", 2, 22, false},                         // 10 discs: 112,458
    {"XOX/X//OXOOO/X//O", 5, 59, true},                         // 11 discs: 49,736
    {"/X/OOXO/OXXXO/O/XO/", 0, 96, false},                      // 13 discs: 123,629
    {"/OOXX///XOXXO/OXO/OOX", 3, 33, true},                     // 15 discs: 231,409
    {"XOX/XXOO//OXOOOX/XOX//O", 6, 70, false},                  // 17 discs: 22,388
    {"XO/XOXX//OOXOXO//XXOOOX/O", 1, 7, true},                  // 19 discs: 5,302
    {"O/XXOOX/OX//OXOOXO/XOXX/XXOO", 4, 44, false},             // 22 discs: 11,059
    {"OXO/OOXXOX//XOXXXO/OXOXO/XOO/XOX", 7, 81, true},          // 26 discs: 6,264
    {"OXO/XXOOX/OXXOX//OXOOXO/XOXXOO/XXOOX", 2, 18, false},     // 30 discs: 333
    {"OXOX/OOXXOX/XO/XOXXXO/OXOXOO/XOOXO/XOXOX", 5, 55, true},  // 34 discs: 108
};

}  // namespace engine
