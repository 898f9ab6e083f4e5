/*
 * Moves whole buffers by looping, as one pread or write may move fewer bytes than asked.
 */
#include "storage/system_calls.h"

#include <unistd.h>

namespace storage {

bool ReadAll(int descriptor, std::uint8_t* bytes, std::size_t count) {
    // pread takes its own offset, so the descriptor's position neither matters nor moves.
    off_t offset = 0;
    while (count > 0) {
        const ssize_t done =
            RetryInterrupted([&] { return pread(descriptor, bytes, count, offset); });
        // Zero means the file ended early: 10 bytes asked of 7 fail here.
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
        offset += done;
    }
    return true;
}

bool WriteAll(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t done = RetryInterrupted([&] { return write(descriptor, bytes, count); });
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
    }
    return true;
}

}  // namespace storage
