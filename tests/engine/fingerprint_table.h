#pragma once

#include <array>
#include <cstdint>

#include "engine/move_request.h"

namespace engine {

// The search's fingerprint: for fixed positions (early, middle and late in a game), each with
// a fixed strategy, tick count and analysis setting, the column played, the analysis row
// recorded and the exact number of plies entered at levels 1, 4 and 8. A change that moves a
// count must say so; a pure speed-up leaves every count as it is.
struct FingerprintResult {
    int column;
    AnalysisRecord row;
    std::uint64_t plies;
};

struct Fingerprint {
    const char* columns;
    std::uint8_t strategy;
    std::uint32_t ticks;
    bool analysis;
    std::array<FingerprintResult, 3> results;  // levels 1, 4 and 8
};

inline constexpr std::array<std::uint8_t, 3> kFingerprintLevels{1, 4, 8};

// Level 8 is searched from the ninth disc on: earlier positions take millions of plies.
inline constexpr Fingerprint kFingerprints[] = {
    {"///OXOXO//OXO/X",
     3,
     17,
     false,
     {{{6, {0, 0, 0, 0, 0, 0, 0}, 15},
       {7, {0, 0, 0, 0, 0, 0, 0}, 2980},
       {7, {0, 0, 0, 0, 0, 0, 0}, 970614}}}},
    {"//XXOX/OOXO/XO/O/",
     4,
     4294967295u,
     true,
     {{{2, {0, 0, 10, 0, 0, 0, 0}, 15},
       {2, {10, 10, 10, 10, 20, 10, 10}, 4529},
       {2, {10, 10, 10, 10, 20, 10, 10}, 949996}}}},
    {"XO//OX/XOXOOX//XO/",
     2,
     3,
     false,
     {{{3, {0, 0, 0, 0, 0, 0, 0}, 15},
       {3, {0, 0, 0, 0, 0, 0, 0}, 4573},
       {3, {0, 0, 0, 0, 0, 0, 0}, 639410}}}},
    {"/O/X/OXOXO//OXOXO/X",
     3,
     2147483648u,
     true,
     {{{3, {0, 0, 0, 10, 0, 0, 0}, 15},
       {3, {19, 19, 19, 19, 20, 19, 19}, 58},
       {3, {19, 19, 19, 19, 20, 19, 19}, 58}}}},
    {"//OOXOX/XXOXOO/OXOX//X",
     4,
     0,
     false,
     {{{7, {0, 0, 0, 0, 0, 0, 0}, 13},
       {7, {0, 0, 0, 0, 0, 0, 0}, 1895},
       {7, {0, 0, 0, 0, 0, 0, 0}, 226962}}}},
    {"X/XXO//OOXOO/OXOXO/X/",
     5,
     21,
     true,
     {{{4, {0, 0, 0, 0, 10, 0, 0}, 20},
       {4, {10, 10, 20, 0, 10, 10, 10}, 3154},
       {4, {10, 10, 20, 0, 10, 10, 10}, 205188}}}},
    {"OX/O/OOXOX/XXOXXO//XO/OX",
     6,
     1000,
     false,
     {{{2, {0, 0, 0, 0, 0, 0, 0}, 13},
       {2, {0, 0, 0, 0, 0, 0, 0}, 1392},
       {6, {0, 0, 0, 0, 0, 0, 0}, 462126}}}},
    {"O/OX/XOXX/OXOXO//OXOXO/XO",
     7,
     5,
     true,
     {{{5, {0, 0, 0, 0, 0, 10, 0}, 19},
       {5, {19, 20, 19, 19, 20, 19, 10}, 7222},
       {7, {17, 18, 18, 18, 19, 18, 13}, 336420}}}},
    {"O/OX/XOXXXO/OXOXO/X/OXOXO/XOO",
     0,
     6,
     true,
     {{{1, {0, 20, 0, 10, 0, 0, 0}, 17},
       {2, {20, 10, 0, 20, 20, 20, 20}, 739},
       {2, {20, 6, 0, 20, 20, 20, 20}, 8796}}}},
    {"XO/XXOX//OOXOOX/OXOXOO/XOOX/X",
     1,
     12345,
     false,
     {{{7, {0, 0, 0, 0, 0, 0, 0}, 13},
       {7, {0, 0, 0, 0, 0, 0, 0}, 836},
       {6, {0, 0, 0, 0, 0, 0, 0}, 9527}}}},
    {"OX//OOXOXX/XXOXOO/OXOXO//XXXOO",
     2,
     77,
     true,
     {{{5, {0, 0, 0, 0, 0, 20, 10}, 15},
       {5, {10, 10, 0, 0, 0, 20, 10}, 971},
       {5, {10, 10, 0, 0, 0, 20, 10}, 9609}}}},
    {"XOOX/XXOXX/XO/OOXOOX/OXOXOO/XOOXO/XXO",
     3,
     9,
     false,
     {{{6, {0, 0, 0, 0, 0, 0, 0}, 9},
       {6, {0, 0, 0, 0, 0, 0, 0}, 82},
       {6, {0, 0, 0, 0, 0, 0, 0}, 82}}}},
};

}  // namespace engine
