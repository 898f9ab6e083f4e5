#include "halloffame/hof_record.h"

namespace halloffame {

namespace {

// The constants of the check value, fixed for every record: a file written with other
// constants is rejected. M is the largest prime below 2^16, so the value fits the 16-bit field
// and every input byte moves it.
constexpr std::uint32_t A = 31;
constexpr std::uint32_t B = 7;
constexpr std::uint32_t C = 211;
constexpr std::uint32_t D = 13;
constexpr std::uint32_t M = 65521;

}  // namespace

std::uint16_t HofCheckValue(const HofRecord& record) {
    std::uint32_t sum = 0;
    for (const char c : HofName(record))
        sum += static_cast<std::uint8_t>(c) * A + B;
    sum += record.level * C + record.moves * D;
    return static_cast<std::uint16_t>(sum % M);
}

}  // namespace halloffame
