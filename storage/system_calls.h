#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace storage {

// Repeats a system call that a signal interrupted before it did anything.
template <typename Call>
auto RetryInterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

// Reads all `count` bytes from the start of the file, across short reads; meeting the end of
// the file first fails.
bool ReadAll(int descriptor, std::uint8_t* bytes, std::size_t count);
// Writes all `count` bytes at the descriptor's position, across short writes.
bool WriteAll(int descriptor, const std::uint8_t* bytes, std::size_t count);

}  // namespace storage
