#pragma once

#include "halloffame/hof_services.h"

namespace halloffame {

// The wait for the file's lock in the game: tries 10 ms apart for about 2 s. Another copy of
// the game holds the lock only while it reads and writes 2,880 bytes, so a lock still taken
// after that is stuck, and the window should not stay frozen for it.
HofLockWait& GameLockWait();

}  // namespace halloffame
