#pragma once

#include <cstdint>

namespace halloffame {

inline constexpr int kNameCapacity = 20;

// One place of the hall of fame, the same 36 bytes in memory and in "connect4.hof". The file's
// numbers are little-endian; they are read and written field by field (see hof_file.cpp).
#pragma pack(push, 1)
struct THofRecord {
    std::uint8_t NameLength;       // 0..20; 0 marks an empty record for the check
    char Name[kNameCapacity];      // Windows-1252 bytes; the first NameLength are the name
    std::uint8_t Level;            // 1..8; 0 marks an empty place
    std::uint8_t Moves;            // discs played by both sides
    std::uint8_t Reserved1;        // never set by the program
    double Date;                   // local date: days since 30 December 1899
    std::uint16_t Check;           // HofCheckValue when written; 0 in an empty record
    std::uint8_t Reserved2[2];     // never set by the program
};
#pragma pack(pop)

static_assert(sizeof(THofRecord) == 36, "the file format has 36-byte records");

// The check value over a record's name, level and moves (not its date or place). A name
// length beyond 20 has no check value; such a record can only come from an altered file.
std::uint16_t HofCheckValue(const THofRecord& record);

}  // namespace halloffame
