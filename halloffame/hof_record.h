#pragma once

#include <cstdint>
#include <string_view>

namespace halloffame {

inline constexpr int kNameCapacity = 20;
inline constexpr int kStrategies = 8;
inline constexpr int kPlaces = 10;                         // places per strategy
inline constexpr int kHofRecords = kStrategies * kPlaces;  // 80

// One place of the hall of fame, the same 36 bytes in memory and in "connect4.hof". The file's
// numbers are little-endian; they are read and written field by field (see hof_file.cpp).
// Packed, so Date and Check may be unaligned: read them by value, never bind a reference or a
// pointer to them.
#pragma pack(push, 1)
struct HofRecord {
    std::uint8_t nameLength;    // 0..20; 0 marks an empty record for the check
    char name[kNameCapacity];   // Windows-1252 bytes; the first nameLength are the name
    std::uint8_t level;         // 1..9 (9: perfect play); 0 marks an empty place
    std::uint8_t moves;         // discs played by both sides
    std::uint8_t reserved1;     // never set by the program
    double date;                // local date: days since 30 December 1899
    std::uint16_t check;        // HofCheckValue when written; 0 in an empty record
    std::uint8_t reserved2[2];  // never set by the program
};
#pragma pack(pop)

static_assert(sizeof(HofRecord) == 36, "the file format has 36-byte records");

// The number 1..80 of place `place` (1..10) of strategy `strategy` (0..7).
constexpr int HofRecordNumber(int strategy, int place) {
    return kPlaces * strategy + place;
}

// The check value over a record's name, level and moves (not its date or place). A name
// length beyond 20 has no check value; such a record can only come from an altered file, and
// VerifyHallOfFame rejects it before asking for one.
std::uint16_t HofCheckValue(const HofRecord& record);

// The name's bytes (Windows-1252), at most 20 even where the length byte claims more.
inline std::string_view HofName(const HofRecord& record) {
    const int length = record.nameLength <= kNameCapacity ? record.nameLength : kNameCapacity;
    return {record.name, static_cast<std::size_t>(length)};
}

}  // namespace halloffame
