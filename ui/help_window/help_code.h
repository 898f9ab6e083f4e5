#pragma once

// How the help text is stored: each character of a help line is kept as a pair of stored
// characters. The pair makes a word w = (first - HelpCharOffset) | ((second - HelpCharOffset)
// << HelpShift); bit k of the help character is bit HelpBitTable[k] of w, and the other bits of
// w are free filler. The build tool that scrambles the help text and the help window that
// unscrambles it both use this header, so the scheme is defined once. Plain C++: the tool is
// built without Qt.

#include <array>
#include <cstdint>

namespace ui {

// Subtracted from every stored character. Each stored character carries 6 bits of w, so stored
// characters run from '?' (63) to '~' (126): printable ASCII that needs no encoding.
inline constexpr std::uint8_t HelpCharOffset = 63;
// The second stored character's 6 bits sit above the first one's, so w has 12 usable bits.
inline constexpr int HelpShift = 6;
inline constexpr int HelpPayloadBits = 6;
inline constexpr int HelpWordBits = HelpShift + HelpPayloadBits;

// The bit of w that holds bit k (0..7) of a help character.
inline constexpr std::array<std::uint8_t, 8> HelpBitTable = {9, 2, 11, 5, 0, 7, 4, 10};

namespace detail {

constexpr bool HelpBitTableIsUsable() {
    unsigned used = 0;
    for (const std::uint8_t bit : HelpBitTable) {
        if (bit >= HelpWordBits || (used & (1u << bit)) != 0) return false;
        used |= 1u << bit;
    }
    return true;
}

}  // namespace detail

static_assert(HelpShift == HelpPayloadBits, "the two stored characters fill w without a gap");
static_assert(detail::HelpBitTableIsUsable(),
              "HelpBitTable needs eight distinct bits that a pair of stored characters can set");

// A pair of stored characters, first then second.
struct HelpCharPair {
    char first;
    char second;
};

// The help character that a stored pair stands for. Any pair gives a result: characters below
// HelpCharOffset or above the 6-bit range only move bits of w, as the subtraction and the shift
// of 16-bit words do.
constexpr std::uint8_t UnscrambleHelpChar(unsigned first, unsigned second) {
    const auto w = static_cast<std::uint16_t>((first - HelpCharOffset) |
                                              ((second - HelpCharOffset) << HelpShift));
    std::uint8_t c = 0;
    for (int k = 0; k < 8; ++k) {
        if ((w >> HelpBitTable[k]) & 1u) c = static_cast<std::uint8_t>(c | (1u << k));
    }
    return c;
}

// The stored pair for help character c. The bits of w that HelpBitTable does not name are taken
// from filler, so that equal characters need not give equal pairs.
constexpr HelpCharPair ScrambleHelpChar(std::uint8_t c, std::uint16_t filler) {
    unsigned w = filler & ((1u << HelpWordBits) - 1);
    for (int k = 0; k < 8; ++k) {
        const unsigned bit = 1u << HelpBitTable[k];
        w = ((c >> k) & 1u) != 0 ? (w | bit) : (w & ~bit);
    }
    const unsigned payloadMask = (1u << HelpPayloadBits) - 1;
    return {static_cast<char>(HelpCharOffset + (w & payloadMask)),
            static_cast<char>(HelpCharOffset + ((w >> HelpShift) & payloadMask))};
}

}  // namespace ui
